#pragma once

#include "app/scriptedui.h"
#include "lists/invoicelist.h"

// A form script that plays every invoice list shown with the test's play() and hands the
// other forms and lists to the script behind it, or leaves them with Escape when there is none.
class InvoiceListScript : public app::FormScript
{
public:
    explicit InvoiceListScript(app::FormScript *others = nullptr)
        : m_others(others)
    {}

    void run(app::FormModel &form) override
    {
        if (m_others)
            m_others->run(form);
        else
            form.escape();
    }

    void run(app::ListModel &list) override
    {
        if (auto *invoices = dynamic_cast<lists::InvoiceList *>(&list))
            play(*invoices);
        else if (m_others)
            m_others->run(list);
        else
            list.escape();
    }

protected:
    virtual void play(lists::InvoiceList &list) = 0;

private:
    app::FormScript *m_others;
};
