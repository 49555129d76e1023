#pragma once

#include "app/ui.h"
#include "platform/report/preview.h"

namespace app {

// A previewer that shows the document through the run's Ui.
class UiPreviewer : public report::Previewer
{
public:
    explicit UiPreviewer(Ui &ui)
        : m_ui(ui)
    {}
    void show(const QString &title, const report::Drawing &drawing) override
    {
        m_ui.preview(title, drawing);
    }

private:
    Ui &m_ui;
};

} // namespace app
