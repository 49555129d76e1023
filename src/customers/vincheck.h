#pragma once

#include "app/formmodel.h"

#include <QString>
#include <QStringList>

namespace app {
class Ui;
}

namespace customers {

constexpr int vinLength = app::scannedCodeLength;
// A scanned code may be longer; what is stored is its first 17 characters.
constexpr int vinScanLength = app::scanInputLength;

// The text of a VIN box while it is being typed in. The box is entered with its text
// selected, so the first keystroke replaces it and later ones go at the end. A scanner
// announces its code with a leading "%": the next keystroke empties the box first, so the "%"
// and the old VIN go, and the box then takes up to 22 characters.
class VinBox
{
public:
    explicit VinBox(const QString &stored = {})
        : m_text(stored)
    {}

    // Whether a keystroke arriving now empties the box first and lifts the limit.
    static bool scanStarts(const QString &text) { return app::scanStarts(text); }

    // A typed character; beyond the limit it is not taken.
    void key(QChar c);
    // Leaving the box: the limit is back at 17; the text in upper case, cut to 17.
    QString leave();

    QString text() const { return m_text; }
    int maxLength() const { return m_maxLength; }

private:
    QString m_text;
    bool m_selected = true;
    int m_maxLength = vinLength;
};

// The warnings for a VIN as it is stored, in the order they are shown; none for an empty one.
QStringList vinWarnings(const QString &vin);

// Shows each warning in its own plain message box. The warnings change nothing.
void warnVin(app::Ui &ui, const QString &vin);

} // namespace customers
