// The key table's texts through Qt's translations.
#include "ui/key_texts.h"

#include <QCoreApplication>
#include <string>

namespace {

QString KeyTableText(std::string_view english) {
    return QCoreApplication::translate("TKeyTable", std::string(english).c_str());
}

}  // namespace

QString KeysLabelText(const TKeyBinding& binding) {
    return KeyTableText(binding.KeysLabel);
}

QString KeyHelpText(const TKeyBinding& binding) {
    return KeyTableText(binding.Help);
}

QString KeysSummary() {
    QStringList entries;
    for (const TKeyBinding& binding : MainWindowKeys()) {
        entries << QCoreApplication::translate("TKeyTable", "%1: %2")
                       .arg(KeysLabelText(binding), KeyHelpText(binding));
    }
    return entries.join(u' ');
}
