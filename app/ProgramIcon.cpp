/*
 * Builds one icon from embedded PNG resources, one for each entry of ProgramIconSizes.
 */
#include "app/ProgramIcon.h"

#include <QString>

namespace app {

QIcon programIcon() {
    QIcon icon;
    for (int size : ProgramIconSizes)
        icon.addFile(QStringLiteral(":/icons/zelvora-%1.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace app
