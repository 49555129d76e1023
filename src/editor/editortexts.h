#pragma once

#include <QString>
#include <QStringList>

namespace editor {

// The document editor's captions in the language of the screens. Elements without a French
// text keep their Dutch one.
struct EditorTexts
{
    QString date;
    QString plate;
    QString name;
    QString address;
    QString vatNumber;
    QString make;
    QString chassis;
    QString odometer;
    QString excl;
    QString vat;
    QString total;
    QString remark;
    QString remarkLimit;
    QString payment;
    QString paymentStatus;
    QStringList paymentOptions; // options 1 to 5
    QString copies;
    QString carPassCheck;
    QString legend;
    QString savePrint;
    QString save;
    QString saveMail;
    QString cancel;
    QString customer;
    QString carPassSend;
    QString carPassWork;
    QString carPassSent; // the status once the reading was reported
};

const EditorTexts &editorTexts(bool french);

// The title by the document's type: credit note, quote, estimate, delivery note or invoice.
QString documentTitle(const QString &type, bool french);
// Credit notes show their title larger.
bool titleLarge(const QString &type);

} // namespace editor
