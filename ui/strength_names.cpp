// The levels' names, one translatable text each, in the order of ComputerStrengths.
#include "ui/strength_names.h"

#include <array>

#include "ui/table_text.h"

namespace {

constexpr std::array<const char*, ComputerStrengths.size()> StrengthNames{
    QT_TRANSLATE_NOOP("ComputerStrength", "Perfect"),
    QT_TRANSLATE_NOOP("ComputerStrength", "Strong"),
    QT_TRANSLATE_NOOP("ComputerStrength", "Fair"),
    QT_TRANSLATE_NOOP("ComputerStrength", "Beginner"),
};

}  // namespace

QString StrengthName(TComputerStrength strength) {
    return TableText("ComputerStrength", StrengthNames[static_cast<std::size_t>(strength)]);
}
