// Reading every setting with a check of its type and range, and writing each change.
#include "store/user_settings.h"

#include <QDir>
#include <algorithm>
#include <cstdlib>

#include "store/program_line.h"

namespace {

const QString StrengthKeyName = QStringLiteral("computer/strength");
const QString CoachOpenKey = QStringLiteral("coach/open");
const QString ShowWinningMovesKey = QStringLiteral("coach/showWinningMoves");
constexpr std::array<const char*, 3> WindowKeys{"windows/help", "windows/coach",
                                                "windows/statistics"};
constexpr int LargestCoordinate = 100000;
constexpr int MostKeysNamed = 5;

QString WindowKey(TKeptWindow window) {
    return QString::fromLatin1(WindowKeys[static_cast<std::size_t>(window)]);
}

bool Plausible(const QRect& place) {
    return place.width() > 0 && place.height() > 0 && place.width() <= LargestCoordinate &&
           place.height() <= LargestCoordinate && std::abs(place.x()) <= LargestCoordinate &&
           std::abs(place.y()) <= LargestCoordinate;
}

}  // namespace

TUserSettings::TUserSettings(const QString& filePath) : settings_(filePath, QSettings::IniFormat) {
    Load();
}

void TUserSettings::Load() {
    if (settings_.status() != QSettings::NoError) {
        unreadable_ << QStringLiteral("(the whole file)");
    }
    if (settings_.contains(StrengthKeyName)) {
        const QVariant value = settings_.value(StrengthKeyName);
        const std::optional<TComputerStrength> strength =
            value.typeId() == QMetaType::QString ? StrengthFromKey(value.toString().toStdString())
                                                 : std::nullopt;
        if (strength) {
            strength_ = *strength;
        } else {
            unreadable_ << StrengthKeyName;
        }
    }
    coachOpen_ = ReadBool(CoachOpenKey, false);
    showWinningMoves_ = ReadBool(ShowWinningMovesKey, false);
    for (std::size_t window = 0; window < windowPlaces_.size(); ++window) {
        const QString key = QString::fromLatin1(WindowKeys[window]);
        if (!settings_.contains(key)) {
            continue;
        }
        const QVariant value = settings_.value(key);
        if (value.typeId() == QMetaType::QRect && Plausible(value.toRect())) {
            windowPlaces_[window] = value.toRect();
        } else {
            unreadable_ << key;
        }
    }
    for (const QString& key : settings_.allKeys()) {
        if (key != StrengthKeyName && key != CoachOpenKey && key != ShowWinningMovesKey &&
            std::none_of(WindowKeys.begin(), WindowKeys.end(),
                         [&](const char* known) { return key == QLatin1String(known); })) {
            unreadable_ << key;
        }
    }
    if (!unreadable_.isEmpty()) {
        QStringList named;
        for (const QString& key : unreadable_.mid(0, MostKeysNamed)) {
            named << u'"' + key + u'"';
        }
        if (unreadable_.size() > MostKeysNamed) {
            named << QStringLiteral("...");
        }
        PrintProgramLine(
            tr("%1: could not read %2; the defaults are used for what these held")
                .arg(QDir::toNativeSeparators(FilePath()), named.join(QStringLiteral(", "))));
    }
}

bool TUserSettings::ReadBool(const QString& key, bool fallback) {
    if (!settings_.contains(key)) {
        return fallback;
    }
    const QString text = settings_.value(key).toString();
    if (text == QStringLiteral("true") || text == QStringLiteral("false")) {
        return text == QStringLiteral("true");
    }
    unreadable_ << key;
    return fallback;
}

void TUserSettings::SetStrength(TComputerStrength strength) {
    strength_ = strength;
    settings_.setValue(StrengthKeyName,
                       QString::fromLatin1(StrengthKey(strength).data(),
                                           static_cast<int>(StrengthKey(strength).size())));
}

void TUserSettings::SetCoachOpen(bool open) {
    coachOpen_ = open;
    settings_.setValue(CoachOpenKey, open);
}

void TUserSettings::SetShowWinningMoves(bool show) {
    showWinningMoves_ = show;
    settings_.setValue(ShowWinningMovesKey, show);
}

std::optional<QRect> TUserSettings::WindowPlace(TKeptWindow window) const {
    return windowPlaces_[static_cast<std::size_t>(window)];
}

void TUserSettings::SetWindowPlace(TKeptWindow window, const QRect& place) {
    if (Plausible(place)) {
        windowPlaces_[static_cast<std::size_t>(window)] = place;
        settings_.setValue(WindowKey(window), place);
    }
}
