// Hands each key to the factories of this program's own widgets in turn.
#include "ui/accessible_factory.h"

#include "platform/string_grid_accessible.h"
#include "ui/announcer.h"
#include "ui/board_accessible.h"

QAccessibleInterface* NimAccessibleFactory(const QString& key, QObject* object) {
    for (auto* factory :
         {&BoardAccessibleFactory, &AnnouncerAccessibleFactory, &StringGridAccessibleFactory}) {
        if (QAccessibleInterface* made = factory(key, object)) {
            return made;
        }
    }
    return nullptr;
}
