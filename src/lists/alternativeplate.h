#pragma once

namespace app {
class RunContext;
}

namespace lists {

inline constexpr int AlternativePlateLength = 10;

// `fcalter`: one paper copy of the plain invoice current in slot 1 with another plate, asked
// for and printed in capitals after a point; always on the letterhead, no PDF. The plate goes
// to the printers only: the stored invoice keeps its own, whatever the print does.
void fcalter(app::RunContext &ctx);

} // namespace lists
