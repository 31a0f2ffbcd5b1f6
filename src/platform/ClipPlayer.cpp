#include "platform/ClipPlayer.h"


#include <QAudioOutput>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QPointer>
#include <QUrl>

namespace tally {

namespace {

// Plays through Qt Multimedia. The player lives under the application object, so it is made on
// first use and goes away with the application.
class QtClipPlayer final : public ClipPlayer {
public:
    void close() override
    {
        if (!player_)
            return;
        player_->stop();
        player_->setSource(QUrl());
    }

    // A clip that is not there leaves the player closed: the keys work the same without it.
    void open(const QString& file) override
    {
        if (QFileInfo(file).isFile())
            player()->setSource(QUrl::fromLocalFile(file));
    }

    void play() override
    {
        if (player_ && !player_->source().isEmpty())
            player_->play();
    }

private:
    QMediaPlayer* player()
    {
        if (!player_) {
            player_ = new QMediaPlayer(QCoreApplication::instance());
            player_->setAudioOutput(new QAudioOutput(player_));
        }
        return player_;
    }

    QPointer<QMediaPlayer> player_;
};

ClipPlayer* replaced = nullptr;

} // namespace

ClipPlayer& clipPlayer()
{
    static QtClipPlayer real;
    return replaced ? *replaced : real;
}

void setClipPlayer(ClipPlayer* player)
{
    replaced = player;
}

void playClip(const QString& file)
{
    ClipPlayer& player = clipPlayer();
    player.close();
    player.open(file);
    player.play();
}

void closeClip()
{
    clipPlayer().close();
}

} // namespace tally
