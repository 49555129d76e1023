#pragma once

#include "store/error.h"

#include <functional>

namespace store {
class UnitOfWork;
}

namespace editor {

// What a flow around the editor changes together with the document's save: run inside the
// save's unit of work after the document's own changes, it joins the tables it writes to the
// unit. A failure rolls the whole save back, the document's lines and header included.
using SaveStep = std::function<store::Error(store::UnitOfWork &unit)>;

} // namespace editor
