#include "carpass/chainmessages.h"

namespace carpass::messages {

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

QString passwordUnreadable(bool french)
{
    return french ? QStringLiteral("Le mot de passe car-pass n'a pas pu être lu; rien n'a été "
                                   "envoyé")
                  : QStringLiteral("Het car-pass paswoord kon niet gelezen worden; er werd niets "
                                   "verstuurd");
}

} // namespace carpass::messages
