// The key table through Qt: its portable key texts as key sequences, its texts translated.
#include "ui/key_texts.h"

#include <QCoreApplication>

#include "ui/table_text.h"

// Hands the key table's rows to Qt as shortcuts and translated texts. Sequences keep the order of
// binding.Keys, which CreateKeyActions relies on: a MarkRow key's position is its row.
QList<QKeySequence> KeySequences(const TKeyBinding& binding) {
    QList<QKeySequence> sequences;
    for (const std::string_view key : binding.Keys) {
        sequences << QKeySequence(QString::fromUtf8(key), QKeySequence::PortableText);
    }
    return sequences;
}

QString KeysLabelText(const TKeyBinding& binding) {
    return TableText("TKeyTable", binding.KeysLabel);
}

QString KeyHelpText(const TKeyBinding& binding) {
    return TableText("TKeyTable", binding.Help);
}

QString KeysSummary() {
    QStringList entries;
    for (const TKeyBinding& binding : MainWindowKeys()) {
        // Both places are filled in one pass, so a percent sign with a digit inside a label is not
        // taken for a place.
        entries << QCoreApplication::translate("TKeyTable", "%1: %2")
                       .arg(KeysLabelText(binding), KeyHelpText(binding));
    }
    return entries.join(u' ');
}
