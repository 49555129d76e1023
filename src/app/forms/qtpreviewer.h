#pragma once

#include "platform/report/preview.h"

#include <memory>

class QPrintPreviewDialog;
class QPrinter;
class QWidget;

namespace forms {

// Qt's print preview, modal; its print button opens the printer dialog and prints what the
// preview shows.
class QtPreviewer : public report::Previewer
{
public:
    explicit QtPreviewer(QWidget *parent = nullptr)
        : m_parent(parent)
    {}
    void show(const QString &title, const report::Drawing &drawing) override;

    // The dialog show() runs, with its printer; for tests that look at the pages.
    struct Dialog
    {
        std::unique_ptr<QPrinter> printer;
        std::unique_ptr<QPrintPreviewDialog> dialog; // destroyed first
    };
    static Dialog makeDialog(const QString &title, const report::Drawing &drawing, QWidget *parent);

private:
    QWidget *m_parent;
};

} // namespace forms
