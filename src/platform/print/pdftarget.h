#pragma once

#include "platform/print/paintertarget.h"
#include "platform/print/pdfviewer.h"

#include <QBuffer>
#include <QPdfWriter>

#include <memory>

namespace print {

// A PDF file. It is made in memory, then written under a temporary name beside the target
// and renamed when complete, so a mail or a viewer never sees half a file and an existing file is
// replaced only on success. The folder is made when missing; the finished file is shown when asked.
class PdfTarget : public PainterTarget
{
public:
    explicit PdfTarget(QString path, bool show = false, PdfViewer *viewer = nullptr);
    ~PdfTarget() override;

    void setTitle(const QString &title) { m_title = title; }
    QString path() const { return m_path; }

    bool begin(QString *error) override;
    void newPage() override;
    bool finish(QString *error) override;
    void abandon() override;
    bool outputsEmptyJob() const override { return true; }

private:
    QString m_path;
    bool m_show;
    PdfViewer *m_viewer;
    QString m_title;
    std::unique_ptr<QBuffer> m_buffer; // the whole file, written out once complete
    std::unique_ptr<QPdfWriter> m_writer;
};

} // namespace print
