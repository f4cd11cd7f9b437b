// Runs a test executable's GoogleTest cases inside a QApplication, which every widget needs, with
// the program's accessibility factory installed as main() installs it.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>

#include "ui/accessible_factory.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QAccessible::installFactory(&NimAccessibleFactory);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
