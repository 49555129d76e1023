/*
 * Builds the Dutch or French sentences of a send, chosen by the `french` flag, and keeps no state:
 * the functions return text and leave showing or logging to the caller. cause() and logCause()
 * both translate a NetFailure, the first for the user and the second for the event log, so a new
 * failure value concerns both. Some sentences also claim what did or did not happen to the
 * reading, which limits the moment at which they may be shown.
 */
#include "carpass/chainmessages.h"

#include <QDir>

namespace carpass::messages {

// Offers things to check but names no host; cause() gives the sentence that does.
QString unreachable(bool french)
{
    return french ? QStringLiteral("Le serveur carpass n'est pas accissible. (Vous etes online? / "
                                   "Firewall / Virusscanner)")
                  : QStringLiteral("De carpass server is niet bereikbaar (Bent u online? / "
                                   "Firewall / Virusscanner)");
}

QString refusedCredentials(bool french)
{
    return french ? QStringLiteral("Carpass ID et/ou mot de passe ne sont pas correct")
                  : QStringLiteral("Carpass ID en het paswoord komen niet overeen of zijn niet "
                                   "juist");
}

// Promises that nothing was sent, so it fits only before the first exchange, which is where
// prepare() uses it.
QString passwordUnreadable(bool french)
{
    return french ? QStringLiteral("Le mot de passe car-pass n'a pas pu être lu; rien n'a été "
                                   "envoyé")
                  : QStringLiteral("Het car-pass paswoord kon niet gelezen worden; er werd niets "
                                   "verstuurd");
}

// The keys are joined with the word for "and": two keys give "a en b", three give "a en b en c".
// The list should not be empty, or the sentence names nothing to fill in.
QString notConfigured(bool french, const QString &iniPath, const QStringList &keys)
{
    // The path is shown the way the platform writes it, with backslashes on Windows.
    const QString file = QDir::toNativeSeparators(iniPath);
    return french ? QStringLiteral("Le service car-pass n'est pas configuré : remplissez ")
                            + keys.join(QStringLiteral(" et ")) + QStringLiteral(" dans ") + file
                            + QStringLiteral("; rien n'a été envoyé")
                  : QStringLiteral("De car-pass dienst is niet ingesteld: vul ")
                            + keys.join(QStringLiteral(" en ")) + QStringLiteral(" in in ") + file
                            + QStringLiteral("; er werd niets verstuurd");
}

QString sendingReading(bool french)
{
    return french ? QStringLiteral("Envoi du kilométrage…")
                  : QStringLiteral("Kilometerstand versturen…");
}

// askStatus() shows this one step for the whole series of asks, pauses included, so it carries no
// count.
QString askingStatus(bool french)
{
    return french ? QStringLiteral("Demande du statut…") : QStringLiteral("Status opvragen…");
}

QString sendingDescription(bool french)
{
    return french ? QStringLiteral("Envoi du descriptif des travaux…")
                  : QStringLiteral("Beschrijving van de werken versturen…");
}

QString sendingCorrection(bool french)
{
    return french ? QStringLiteral("Envoi de la correction…")
                  : QStringLiteral("Correctie versturen…");
}

QString sendingBatch(bool french)
{
    return french ? QStringLiteral("Envoi du fichier vers Car-Pass…")
                  : QStringLiteral("Bestand versturen naar Car-Pass…");
}

// The switch has no default: a failure without a sentence of its own ends at the general one below
// it, which still names the host.
QString cause(bool french, platform::NetFailure failure, const QString &host, int timeoutMs)
{
    using platform::NetFailure;
    // Rounded up to whole seconds: 1500 ms gives 2499 / 1000 = 2, and 30000 ms stays 30. Rounding
    // down would tell the user "0 s" for a limit of 500 ms.
    const QString seconds = QString::number((timeoutMs + 999) / 1000);
    switch (failure) {
    // Points to the cabundle setting because that is the file ChainBase::send() hands over for
    // checking the server's certificate.
    case NetFailure::Untrusted:
        return french ? QStringLiteral("Le certificat du serveur %1 n'est pas reconnu comme "
                                       "fiable (cabundle dans carpass.ini).")
                                .arg(host)
                      : QStringLiteral("Het certificaat van de server %1 wordt niet vertrouwd "
                                       "(cabundle in carpass.ini).")
                                .arg(host);
    // Host and seconds go in with one arg() call, so a percent sign in the host cannot shift the
    // second placeholder.
    case NetFailure::TimedOut:
        return french ? QStringLiteral("Le serveur %1 n'a pas répondu dans les %2 s.")
                                .arg(host, seconds)
                      : QStringLiteral("De server %1 antwoordde niet binnen %2 s.")
                                .arg(host, seconds);
    case NetFailure::Refused:
        return french ? QStringLiteral("Le serveur %1 a refusé la connexion.").arg(host)
                      : QStringLiteral("De server %1 weigerde de verbinding.").arg(host);
    case NetFailure::UnknownHost:
        return french ? QStringLiteral("Le nom de serveur %1 est inconnu.").arg(host)
                      : QStringLiteral("De servernaam %1 is onbekend.").arg(host);
    // Shares the wording of cancelled(). noAnswer() handles a cancel itself before it gets to this
    // function.
    case NetFailure::Cancelled:
        return cancelled(french);
    // None lands here too, so a caller that asks for the cause of a reply without a recorded
    // failure gets the general sentence.
    case NetFailure::None:
    case NetFailure::Other:
        break;
    }
    return french ? QStringLiteral("La connexion au serveur %1 a échoué.").arg(host)
                  : QStringLiteral("De verbinding met de server %1 is mislukt.").arg(host);
}

// Unlike cause(), nothing after the switch supplies a general text: each NetFailure value needs a
// case here, or the log line starts empty.
QString logCause(platform::NetFailure failure, const QString &detail)
{
    using platform::NetFailure;
    QString what;
    switch (failure) {
    case NetFailure::Untrusted:
        what = QStringLiteral("certificaat niet vertrouwd");
        break;
    case NetFailure::TimedOut:
        what = QStringLiteral("geen antwoord binnen de tijd");
        break;
    case NetFailure::Refused:
        what = QStringLiteral("verbinding geweigerd");
        break;
    case NetFailure::UnknownHost:
        what = QStringLiteral("server onbekend");
        break;
    case NetFailure::Cancelled:
        what = QStringLiteral("afgebroken door de gebruiker");
        break;
    case NetFailure::None:
    case NetFailure::Other:
        what = QStringLiteral("verbinding mislukt");
        break;
    }
    // The detail goes in brackets, as in "server onbekend (detail)"; without a detail the brackets
    // are left out.
    return detail.isEmpty() ? what : what + QStringLiteral(" (") + detail + QLatin1Char(')');
}

// Says that nothing was marked, so it may be shown only while mark() has not yet run for this
// send.
QString cancelled(bool french)
{
    return french ? QStringLiteral("L'envoi vers Car-Pass a été annulé; rien n'a été marqué.")
                  : QStringLiteral("Het versturen naar Car-Pass werd afgebroken; er werd niets "
                                   "gemarkeerd.");
}

// Ends in a colon, like the sentences below, because badAnswer() puts the server's line directly
// beneath it.
QString httpStatus(bool french, long status)
{
    return french ? QStringLiteral("Car-Pass a répondu par une erreur (statut HTTP %1):")
                            .arg(status)
                  : QStringLiteral("Car-Pass antwoordde met een fout (HTTP-status %1):")
                            .arg(status);
}

QString unreadableAnswer(bool french)
{
    return french ? QStringLiteral("La réponse de Car-Pass est illisible:")
                  : QStringLiteral("Het antwoord van Car-Pass is onleesbaar:");
}

// Tells the user that the reading itself did arrive, so it is right only once the registry has
// accepted the reading and refused just the description.
QString descriptionRefused(bool french)
{
    return french ? QStringLiteral("Car-Pass a refusé le descriptif des travaux; le kilométrage "
                                   "lui-même a été transmis:")
                  : QStringLiteral("Car-Pass weigerde de beschrijving van de werken; de "
                                   "kilometerstand zelf is doorgegeven:");
}

// For a refusal of the reading itself; mixing it up with descriptionRefused() would misinform the
// user about what the registry holds.
QString readingRefused(bool french)
{
    return french ? QStringLiteral("Car-Pass a refusé le kilométrage:")
                  : QStringLiteral("Car-Pass weigerde de kilometerstand:");
}

} // namespace carpass::messages
