#pragma once

#include <QString>
#include <QStringList>

namespace print {

// Shows a finished PDF file to the user.
class PdfViewer
{
public:
    virtual ~PdfViewer() = default;
    virtual void show(const QString &path) = 0;
};

// The desktop's viewer for PDF files, through xdg-open; the program does not wait for it.
class SystemPdfViewer : public PdfViewer
{
public:
    void show(const QString &path) override;
};

class FakePdfViewer : public PdfViewer
{
public:
    void show(const QString &path) override { shown << path; }
    QStringList shown;
};

} // namespace print
