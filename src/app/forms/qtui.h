#pragma once

#include "app/ui.h"

#include <QPointer>
#include <QWidget>

namespace forms {

// A window with this property set stays when the forms in front of the program are closed:
// the main screen is part of the program's window.
inline constexpr char StaysOnCloseWindows[] = "staysOnCloseWindows";

// The Ui of the program: message boxes, input dialogs, pick lists and character windows.
class QtUi : public app::Ui
{
public:
    explicit QtUi(QWidget *parent = nullptr)
        : m_parent(parent)
    {}
    void setParentWidget(QWidget *parent) { m_parent = parent; }

    app::Answer showMessage(const app::MessageBox &box) override;
    std::unique_ptr<app::Notice> showNotice(const app::MessageBox &box) override;
    std::optional<QString> askText(const app::TextInput &input) override;
    std::optional<store::Decimal> askNumber(const app::NumberInput &input) override;
    int choose(const app::PickList &list) override;
    void runWithProgress(const QString &text,
                         const std::function<void(const platform::CancelFlag &)> &work) override;
    std::unique_ptr<app::Screen> openScreen(int rows, int cols, const QString &title = {}) override;
    void closeWindows() override;
    void preview(const QString &title,
                 const std::function<void(print::PrintJob &)> &drawing) override;
    bool menuBarEnabled() const override;
    void setMenuBarEnabled(bool on) override;
    // Also loads Qt's own translation of that language for the standard buttons.
    void setLanguage(app::Language language) override;

protected:
    void showForm(app::FormModel &form) override;
    void showList(app::ListModel &list) override;

private:
    QWidget *parent() const;

    QPointer<QWidget> m_parent;
};

} // namespace forms
