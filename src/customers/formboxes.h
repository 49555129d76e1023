#pragma once

#include "app/formmodel.h"
#include "customers/fuel.h"

#include <initializer_list>

namespace customers {

struct FormConfig;

bool isOneOf(const QString &name, std::initializer_list<const char16_t *> names);
// The boxes a motorbike has no use for.
bool carOnlyBox(const QString &name);
// The vehicle boxes, which a dealer master has no use for (the plate not among them).
bool vehicleBox(const QString &name);

// The width of a field of `klanten`, for a box without a limit of its own; 0 without the field.
int fieldWidth(const store::WorkArea &klanten, const char16_t *field);

// The fuel choice `brandstof` with the six options in the captions of the given form.
app::Box fuelBox(bool french, FuelCaptions captions);
// The option a choice of the fuel box selects; none outside the six.
Fuel fuelOfChoice(int option);

// The name, address and numbers of the customer as the edit forms of the customer list and of
// the document flows show them.
void appendCustomerBoxes(QList<app::Box> &boxes, const store::WorkArea &klanten, bool french);

// The captions by which the vehicle boxes of the customer edit forms differ.
struct VehicleCaptions
{
    QString firstUse;         // `ingebruik`, in the form's language
    const char16_t *keyDutch; // `sleutelnr`
    FuelCaptions fuel;
};
// Cylinder to key number: the technical text boxes of the customer and vehicle forms.
void appendTechnicalBoxes(QList<app::Box> &boxes, bool french, const char16_t *keyDutch);
// Make, VIN, the two registration dates, the technical boxes and the fuel.
void appendVehicleBoxes(QList<app::Box> &boxes,
                        const FormConfig &config,
                        const VehicleCaptions &captions);
// Hides what a motorbike (by the configuration) or a dealer master has no use for.
void hideUnusedBoxes(QList<app::Box> &boxes, bool motorbikes, bool dealerMaster);

} // namespace customers
