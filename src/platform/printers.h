#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// The printers the system offers. Names are compared without regard to case and surrounding
// blanks, as the print spoolers do.
class Printers
{
public:
    virtual ~Printers() = default;
    virtual QStringList names() const = 0;
    virtual QString defaultName() const = 0; // empty when there is none
    bool has(const QString &name) const;
};

// No printers at all: what a run has until the program puts the system's printers in place.
class NoPrinters : public Printers
{
public:
    QStringList names() const override { return {}; }
    QString defaultName() const override { return {}; }
};

class FakePrinters : public Printers
{
public:
    explicit FakePrinters(QStringList names = {}, QString defaultName = {})
        : m_names(std::move(names))
        , m_default(std::move(defaultName))
    {}
    QStringList names() const override { return m_names; }
    QString defaultName() const override { return m_default; }

    QStringList m_names;
    QString m_default;
};

// Whether PDF output can be made. It is native and so always there; the fake lets tests take it
// away to reach the paths for a missing PDF printer.
class PdfOutput
{
public:
    virtual ~PdfOutput() = default;
    virtual bool available() const = 0;
};

class NativePdfOutput : public PdfOutput
{
public:
    bool available() const override { return true; }
};

class FakePdfOutput : public PdfOutput
{
public:
    explicit FakePdfOutput(bool available = true)
        : m_available(available)
    {}
    bool available() const override { return m_available; }

    bool m_available;
};

} // namespace platform
