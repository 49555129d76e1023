/*
 * Carries the configuration between the current record of a work area and an FcVar, matching
 * fields by their names in the table. readFcVar() and writeFcVar() handle the whole record and
 * must list the same fields, while writeFlag() and writeSwitch() change one flag position straight
 * in the record. Nothing is cached here, so each call sees the record as it stands.
 */
#include "config/fcvarrecord.h"

#include "config/flagstring.h"
#include "store/workareas.h"

#include <utility>

namespace config {

FcVar readFcVar(const store::WorkArea &area)
{
    FcVar fc;
    fc.fcnaam = area.text(u"fcnaam");
    fc.btwnummer = area.text(u"btwnummer");
    fc.cpsenderid = area.text(u"cpsenderid");
    // Read so that an old password can still be found; writeFcVar() blanks the field, so a value
    // still needed must be taken out before the record is written back.
    fc.cppass = area.text(u"cppass");
    fc.btwvoet = area.number(u"btwvoet");
    fc.printnaam = area.text(u"printnaam");
    fc.backupdir = area.text(u"backupdir");
    fc.datadir = area.text(u"datadir");
    fc.eaccount = area.text(u"eaccount");
    fc.fcimport = area.logical(u"fcimport");
    fc.autobeh = area.logical(u"autobeh");
    fc.nw = area.logical(u"nw");
    fc.stockbeh = area.logical(u"stockbeh");
    fc.betwijze = area.logical(u"betwijze");
    fc.fcdepannag = area.logical(u"fcdepannag");
    fc.frans = area.logical(u"frans");
    fc.fconscrfrm = area.logical(u"fconscrfrm");
    fc.boodschap = area.text(u"boodschap");
    fc.logow = int(area.number(u"logow").toInt());
    fc.eserver = area.text(u"eserver");
    fc.eadres = area.text(u"eadres");
    return fc;
}

store::TextLanguage screenLanguage(const store::WorkArea &area)
{
    return area.logical(u"frans") ? store::TextLanguage::French : store::TextLanguage::Dutch;
}

store::Error writeFcVar(store::WorkArea &area, const FcVar &fc)
{
    // A new field has to be added here as well as in readFcVar(), or its changes are never stored.
    const std::pair<const char16_t *, store::Value> fields[] = {
            {u"fcnaam", fc.fcnaam},
            {u"btwnummer", fc.btwnummer},
            {u"cpsenderid", fc.cpsenderid},
            {u"cppass", QString()}, // the password lives in the secret store
            {u"btwvoet", fc.btwvoet},
            {u"printnaam", fc.printnaam},
            {u"backupdir", fc.backupdir},
            {u"datadir", fc.datadir},
            {u"eaccount", fc.eaccount},
            {u"fcimport", fc.fcimport},
            {u"autobeh", fc.autobeh},
            {u"nw", fc.nw},
            {u"stockbeh", fc.stockbeh},
            {u"betwijze", fc.betwijze},
            {u"fcdepannag", fc.fcdepannag},
            {u"frans", fc.frans},
            {u"fconscrfrm", fc.fconscrfrm},
            {u"boodschap", fc.boodschap},
            {u"logow", store::Decimal::fromInt(fc.logow)},
            {u"eserver", fc.eserver},
            {u"eadres", fc.eadres},
    };
    for (const auto &[name, value] : fields) {
        // An Error tests true when the store refused; the fields after the refused one are then
        // not attempted.
        if (store::Error e = area.replace(name, value))
            return e;
    }
    return store::Error::none();
}

store::Error writeFlag(store::WorkArea &area, FlagSlot slot, const QString &value)
{
    const QString field = flagFieldName(slot.field);
    // Text is padded on the right: "7" for a two-character slot becomes "7 ", not "07", so a
    // caller storing a number must pass it zero-padded.
    const QString cell = value.leftJustified(slot.width, u' ', true);
    return area.replace(field, flagstring::with(area.text(field), slot.position, cell));
}

store::Error writeSwitch(store::WorkArea &area, FlagSlot slot, bool on)
{
    return writeFlag(area, slot, on ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace config
