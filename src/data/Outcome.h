#pragma once

#include <QString>

#include <utility>
#include <variant>

namespace tally {

enum class OutcomeKind { Done, Refused, Failed };

// What a check or a write came to: done; refused, with the Thai text that tells the user what to
// put right; or failed, with the Thai text of the book's failure (nothing was written). Detail
// carries what a caller needs beside the text, such as the box a refusal puts the focus in.
template <class Detail = std::monostate> struct Outcome {
    OutcomeKind kind = OutcomeKind::Done;
    QString text; // unless done: the text to show
    Detail detail{};

    static Outcome done(Detail detail = {}) { return {OutcomeKind::Done, {}, std::move(detail)}; }
    static Outcome refused(QString text, Detail detail = {})
    {
        return {OutcomeKind::Refused, std::move(text), std::move(detail)};
    }
    static Outcome failed(QString text) { return {OutcomeKind::Failed, std::move(text), {}}; }
    // The same kind and text, without the other outcome's detail.
    template <class Other> static Outcome from(const Outcome<Other>& other)
    {
        return {other.kind, other.text, {}};
    }

    bool ok() const { return kind == OutcomeKind::Done; }
    bool isRefused() const { return kind == OutcomeKind::Refused; }
    bool isFailed() const { return kind == OutcomeKind::Failed; }
    bool operator==(const Outcome&) const = default;
};

} // namespace tally
