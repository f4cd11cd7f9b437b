// Reading every setting with a check of its type and range, keeping a file that is not INI aside,
// saying in one line what was not read, and writing each change.
#include "store/user_settings.h"

#include <QDir>
#include <algorithm>
#include <cstdlib>

#include "game/lessons.h"
#include "game/quiz.h"
#include "platform/command_line.h"
#include "store/damaged_file.h"
#include "store/program_line.h"

namespace {

// In the INI file the part before the slash is the section, so this is "strength" under
// [computer]. Renaming a key loses the value users have kept under the old name.
const QString StrengthKeyName = QStringLiteral("computer/strength");
const QString CoachOpenKey = QStringLiteral("coach/open");
const QString ShowWinningMovesKey = QStringLiteral("coach/showWinningMoves");
// In the order of TKeptWindow, whose value is the index both here and in windowPlaces_.
constexpr std::array<const char*, 3> WindowKeys{"windows/help", "windows/coach",
                                                "windows/statistics"};
// The lessons done, by their keys parted by blanks ("one-row two-rows"), and the quiz's best round.
const QString LessonsDoneKey = QStringLiteral("lessons/done");
const QString BestQuizRoundKey = QStringLiteral("lessons/bestQuizRound");
constexpr int LargestCoordinate = 100000;
constexpr qsizetype MostKeysNamed = 5;

QString WindowKey(TKeptWindow window) {
    return QString::fromLatin1(WindowKeys[static_cast<std::size_t>(window)]);
}

// A new setting's key must be added here too, or ReadValues reports it as unknown at each start.
bool Known(const QString& key) {
    return key == StrengthKeyName || key == CoachOpenKey || key == ShowWinningMovesKey ||
           key == LessonsDoneKey || key == BestQuizRoundKey ||
           std::any_of(WindowKeys.begin(), WindowKeys.end(),
                       [&](const char* known) { return key == QLatin1String(known); });
}

// Asked both when a place is read and when it is set, so a place that SetWindowPlace stores passes
// again at the next start. The limits themselves are allowed; a width or height of 0 is not.
bool Plausible(const QRect& place) {
    return place.width() > 0 && place.height() > 0 && place.width() <= LargestCoordinate &&
           place.height() <= LargestCoordinate && std::abs(place.x()) <= LargestCoordinate &&
           std::abs(place.y()) <= LargestCoordinate;
}

// The first keys, each quoted as the command line quotes what the user typed, and how many more.
QString NamedKeys(const QStringList& keys) {
    QStringList named;
    for (const QString& key : keys.mid(0, MostKeysNamed)) {
        named << QString::fromStdString(Quoted(key.toStdString()));
    }
    const QString list = named.join(QStringLiteral(", "));
    if (keys.size() <= MostKeysNamed) {
        return list;
    }
    // With seven keys the first five are named and the line ends in "and 2 more".
    return TUserSettings::tr("%1 and %n more", nullptr,
                             static_cast<int>(keys.size() - MostKeysNamed))
        .arg(list);
}

}  // namespace

TUserSettings::TUserSettings(const QString& filePath) : filePath_(filePath) {
    Load();
}

// Leaves settings_ filled when changes may be saved and empty when the file must be left alone;
// Store goes by that. The members keep their defaults unless ReadValues finds something better.
void TUserSettings::Load() {
    const QString shownPath = QDir::toNativeSeparators(filePath_);
    const QString cannotBeRead =
        tr("%1 cannot be read; the defaults are used, and changes are not saved").arg(shownPath);
    // Asked before QSettings gets the path, because opening a FIFO to read can wait for a writer.
    if (IsThereButNotPlainFile(filePath_)) {
        PrintProgramLine(cannotBeRead);
        return;
    }
    settings_.emplace(filePath_, QSettings::IniFormat);
    // Every section parsed, so that the status covers the whole file. A NUL in a key is text in
    // UTF-16, whatever QSettings made of it.
    const QStringList keys = settings_->allKeys();
    // A key with a NUL is treated below as a format error even when QSettings reports none, so
    // such a file is kept aside too.
    const bool plainText = std::none_of(
        keys.begin(), keys.end(), [](const QString& key) { return key.contains(QChar::Null); });
    switch (plainText ? settings_->status() : QSettings::FormatError) {
        case QSettings::AccessError:
            settings_.reset();
            PrintProgramLine(cannotBeRead);
            return;
        case QSettings::FormatError:
            // This object goes before KeepAside moves the file and makes a new one for the same
            // path.
            settings_.reset();
            KeepAside();
            return;
        case QSettings::NoError: {
            QStringList unreadable;
            QStringList unknown;
            ReadValues(unreadable, unknown);
            SayWhatWasNotRead(unreadable, unknown);
            return;
        }
    }
}

// Needs settings_ to be filled. A key that is missing leaves the default without a word; one that
// is there but unfit leaves it and is added to unreadable.
void TUserSettings::ReadValues(QStringList& unreadable, QStringList& unknown) {
    if (settings_->contains(StrengthKeyName)) {
        const QVariant value = settings_->value(StrengthKeyName);
        // QSettings reads an unquoted value with commas as a list, so "strong,fair" fails the type
        // check before its text is looked at.
        const std::optional<TComputerStrength> strength =
            value.typeId() == QMetaType::QString ? StrengthFromKey(value.toString().toStdString())
                                                 : std::nullopt;
        if (strength) {
            strength_ = *strength;
        } else {
            unreadable << StrengthKeyName;
        }
    }
    coachOpen_ = ReadBool(CoachOpenKey, false, unreadable);
    showWinningMoves_ = ReadBool(ShowWinningMovesKey, false, unreadable);
    for (std::size_t window = 0; window < windowPlaces_.size(); ++window) {
        const QString key = QString::fromLatin1(WindowKeys[window]);
        if (!settings_->contains(key)) {
            continue;
        }
        const QVariant value = settings_->value(key);
        // QSettings gives back a QRect for a value in its own @Rect(...) form; four plain numbers
        // stay text and are refused.
        if (value.typeId() == QMetaType::QRect && Plausible(value.toRect())) {
            windowPlaces_[window] = value.toRect();
        } else {
            unreadable << key;
        }
    }
    // The lessons' keys count as known though they are not read here; ReadLessonProgress checks
    // their values later.
    for (const QString& key : settings_->allKeys()) {
        if (!Known(key)) {
            unknown << key;
        }
    }
}

bool TUserSettings::ReadBool(const QString& key, bool fallback, QStringList& unreadable) {
    if (!settings_->contains(key)) {
        return fallback;
    }
    // Compared as text because QVariant's toBool takes nearly any word, such as "yes" or garbage,
    // as true. The match is exact: "True" and "1" are reported and give the fallback.
    const QString text = settings_->value(key).toString();
    if (text == QStringLiteral("true") || text == QStringLiteral("false")) {
        return text == QStringLiteral("true");
    }
    unreadable << key;
    return fallback;
}

// A file QSettings cannot parse would be written over with its junk reread as keys; it is kept
// as it is, and a new file starts.
void TUserSettings::KeepAside() {
    const QString shownPath = QDir::toNativeSeparators(filePath_);
    const std::optional<QString> aside = MoveAside(filePath_);
    if (!aside) {
        PrintProgramLine(tr("%1 is not a settings file NIM can read, and it cannot be moved aside; "
                            "the defaults are used, and changes are not saved")
                             .arg(shownPath));
        // settings_ is still empty here, so Store does nothing and the file that could not be
        // moved is not written over.
        return;
    }
    // The old file has left this path, so the new object starts without its keys and there is
    // nothing to read; later changes make the new file.
    settings_.emplace(filePath_, QSettings::IniFormat);
    // Both places are filled by one arg call, so a "%2" inside the first path is not taken for the
    // second place.
    PrintProgramLine(
        tr("%1 is not a settings file NIM can read; it is kept as %2, and the defaults are used")
            .arg(shownPath, QDir::toNativeSeparators(*aside)));
}

// unreadable: NIM's keys whose values could not be read; unknown: the keys that are not NIM's.
void TUserSettings::SayWhatWasNotRead(const QStringList& unreadable,
                                      const QStringList& unknown) const {
    QStringList parts;
    if (!unreadable.isEmpty()) {
        // The number counts the whole list, while NamedKeys spells out the first few.
        parts << tr("%n setting(s) could not be read (%1); their default(s) are used", nullptr,
                    static_cast<int>(unreadable.size()))
                     .arg(NamedKeys(unreadable));
    }
    if (!unknown.isEmpty()) {
        parts << tr("%n unknown key(s) left as they are (%1)", nullptr,
                    static_cast<int>(unknown.size()))
                     .arg(NamedKeys(unknown));
    }
    if (!parts.isEmpty()) {
        PrintProgramLine(QDir::toNativeSeparators(filePath_) + QStringLiteral(": ") +
                         parts.join(QStringLiteral("; ")));
    }
}

// Without settings_ the change is dropped here, but the setters have already changed their member,
// so it holds until the program ends.
void TUserSettings::Store(const QString& key, const QVariant& value) {
    if (settings_) {
        settings_->setValue(key, value);
    }
}

void TUserSettings::SetStrength(TComputerStrength strength) {
    strength_ = strength;
    // The length is passed along because a string_view promises no closing NUL. The key is stored
    // as text, the type ReadValues asks for.
    Store(StrengthKeyName, QString::fromLatin1(StrengthKey(strength).data(),
                                               static_cast<int>(StrengthKey(strength).size())));
}

void TUserSettings::SetCoachOpen(bool open) {
    coachOpen_ = open;
    // QSettings writes a bool as "true" or "false", the two words ReadBool accepts.
    Store(CoachOpenKey, open);
}

void TUserSettings::SetShowWinningMoves(bool show) {
    showWinningMoves_ = show;
    Store(ShowWinningMovesKey, show);
}

std::optional<QRect> TUserSettings::WindowPlace(TKeptWindow window) const {
    return windowPlaces_[static_cast<std::size_t>(window)];
}

void TUserSettings::SetWindowPlace(TKeptWindow window, const QRect& place) {
    // A place that is not plausible is ignored, and the one kept before stays both in memory and
    // in the file.
    if (Plausible(place)) {
        windowPlaces_[static_cast<std::size_t>(window)] = place;
        Store(WindowKey(window), place);
    }
}

// The reference is to the member itself, so it shows later changes by SetLessonDone and
// SetBestQuizRound, and it must not outlive the settings.
const TLessonProgress& TUserSettings::LessonProgress() {
    if (!lessonProgress_) {
        lessonProgress_ = ReadLessonProgress();
    }
    return *lessonProgress_;
}

// Every word a lesson's key, and the best round a count of right answers a round can have.
TLessonProgress TUserSettings::ReadLessonProgress() {
    TLessonProgress progress;
    // Done has one entry for each lesson whatever the file holds, so SetLessonDone can index it by
    // the lesson's place.
    progress.Done.assign(Lessons().size(), false);
    // Load has already said why there is no file to read, so nothing more is printed.
    if (!settings_) {
        return progress;
    }
    QStringList unreadable;
    if (settings_->contains(LessonsDoneKey)) {
        const QVariant value = settings_->value(LessonsDoneKey);
        // Gathered apart from progress.Done, so that one unknown word leaves every lesson not done
        // instead of some of them: a known key followed by an unknown one counts for nothing, and
        // the setting is reported.
        std::vector<bool> done(Lessons().size(), false);
        // The type has to count as well: a list of several items turns into an empty string, which
        // has no words for the loop to refuse.
        bool readable = value.typeId() == QMetaType::QString;
        for (const QString& word : value.toString().split(u' ', Qt::SkipEmptyParts)) {
            const std::optional<int> lesson = LessonWithKey(word.toStdString());
            readable = readable && lesson.has_value();
            if (lesson) {
                done[static_cast<std::size_t>(*lesson)] = true;
            }
        }
        if (readable) {
            progress.Done = done;
        } else {
            unreadable << LessonsDoneKey;
        }
    }
    if (settings_->contains(BestQuizRoundKey)) {
        const QVariant value = settings_->value(BestQuizRoundKey);
        bool number = false;
        const int best = value.toString().toInt(&number);
        // toInt gives 0 for text that is no number, so without the flag garbage would pass as a
        // best round of 0. Both 0 and a full round are accepted.
        if (value.typeId() == QMetaType::QString && number && best >= 0 &&
            best <= TQuiz::QuestionsPerRound) {
            progress.BestQuizRound = best;
        } else {
            unreadable << BestQuizRoundKey;
        }
    }
    SayWhatWasNotRead(unreadable, {});  // the lessons' keys, read when first asked for
    return progress;
}

void TUserSettings::SetLessonDone(int lesson) {
    // Called for its effect: it fills lessonProgress_ before the next line uses it. It also brings
    // in the lessons done in earlier runs, which the list written below would otherwise lose.
    LessonProgress();
    std::vector<bool>& done = lessonProgress_->Done;
    // at() throws for a place outside Lessons(), before anything is stored; a negative one becomes
    // a huge index and throws too.
    done.at(static_cast<std::size_t>(lesson)) = true;
    // The whole list is written anew in the order of Lessons(), so a lesson done twice appears
    // once.
    QStringList keys;
    for (std::size_t place = 0; place < done.size(); ++place) {
        if (done[place]) {
            keys << QString::fromUtf8(Lessons()[place].Key.data(),
                                      static_cast<qsizetype>(Lessons()[place].Key.size()));
        }
    }
    Store(LessonsDoneKey, keys.join(u' '));
}

void TUserSettings::SetBestQuizRound(int rightAnswers) {
    // Reads the kept progress first, so that lessonProgress_ is there to change and the done
    // lessons are not lost to a later read.
    LessonProgress();
    // The number is taken as given, not compared with the kept best: the caller decides that a
    // round is better. It must lie within 0 and TQuiz::QuestionsPerRound, or the next run reports
    // it as unreadable.
    lessonProgress_->BestQuizRound = rightAnswers;
    // Stored as text because ReadLessonProgress accepts no other type.
    Store(BestQuizRoundKey, QString::number(rightAnswers));
}
