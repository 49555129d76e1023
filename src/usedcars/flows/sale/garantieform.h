#pragma once

namespace app {
class RunContext;
}
namespace customers {
class FormHost;
enum class FormExit;
} // namespace customers

namespace usedcars {

// `garantie`: the warranty data form on the current record of `garantie` in slot 11.
customers::FormExit garantie(app::RunContext &ctx, customers::FormHost &host);

} // namespace usedcars
