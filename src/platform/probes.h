#pragma once

#include "platform/idcardtool.h"
#include "platform/mailclient.h"
#include "platform/printers.h"
#include "platform/secrets.h"

#include <memory>

namespace platform {

// What the program asks of the system's printers and outside programs, in one place so that
// tests can put fakes in.
struct Probes
{
    // The program puts the system's printers in place at start (platform/printer).
    std::unique_ptr<Printers> printers = std::make_unique<NoPrinters>();
    std::unique_ptr<PdfOutput> pdf = std::make_unique<NativePdfOutput>();
    std::unique_ptr<MailClientProbe> mail = std::make_unique<SystemMailClientProbe>();
    std::unique_ptr<IdCardTool> idCard = std::make_unique<SystemIdCardTool>();
    std::unique_ptr<SecretStore> secrets = std::make_unique<SystemSecretStore>();
};

} // namespace platform
