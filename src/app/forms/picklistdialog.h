#pragma once

#include "app/ui.h"

#include <QDialog>

class QListWidget;

namespace forms {

// A list of entries to choose one from: Enter or a double click chooses, Escape cancels.
class PickListDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PickListDialog(const app::PickList &list, QWidget *parent = nullptr);

    QListWidget *list() const { return m_list; }
    int chosen() const;

    static int pick(QWidget *parent, const app::PickList &list);

private:
    QListWidget *m_list;
};

} // namespace forms
