#pragma once

#include "support/form_access.h"

#include <QTreeWidget>
#include <string>

// The Puzzle Collection browser's row of `file` (as the index names it),
// the browser shown; null when it lists no such puzzle.
inline QTreeWidgetItem *CollectionItem(TMainForm &form, const std::string &file)
{
    TFormAccess ui{form};
    ui.Game().CollectionClick();
    QTreeWidget *list = ui.CollectionForm()->findChild<QTreeWidget *>();
    for (int level = 0; level < list->topLevelItemCount(); ++level)
        for (int i = 0; i < list->topLevelItem(level)->childCount(); ++i)
            if (list->topLevelItem(level)->child(i)->toolTip(0).toStdString() == file)
                return list->topLevelItem(level)->child(i);
    return nullptr;
}
