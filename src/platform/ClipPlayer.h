#pragma once

#include <QString>

namespace tally {

// The player of the spoken clips. It holds at most one open clip; a clip is played in the
// order close, open, play, so a new clip ends the one still playing.
class ClipPlayer {
public:
    virtual ~ClipPlayer() = default;
    virtual void close() = 0;
    virtual void open(const QString& file) = 0;
    virtual void play() = 0;
};

ClipPlayer& clipPlayer();
// Replaces the player (tests); nullptr puts the real one back.
void setClipPlayer(ClipPlayer* player);

// Plays a clip file. A missing clip plays nothing and says nothing.
void playClip(const QString& file);
// Ends the clip still playing, if any.
void closeClip();

} // namespace tally
