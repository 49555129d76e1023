// Helper process for the store's locking tests.
//   store_lock_holder hold PATH shared|exclusive
//       opens the table, prints "open" or "error KIND", then keeps it open until stdin closes.
//   store_lock_holder append PATH COUNT TAG
//       opens the table shared, prints "ready", and on a line from stdin appends COUNT records
//       (TAG, 1..COUNT); prints "done ERRORS".

#include "store/table.h"

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

using namespace store;

int main(int argc, char **argv)
{
    if (argc < 4)
        return 2;
    const std::string what = argv[1];
    const QString path = QString::fromLocal8Bit(argv[2]);
    if (what == "hold") {
        const OpenMode mode = std::strcmp(argv[3], "exclusive") == 0 ? OpenMode::Exclusive
                                                                     : OpenMode::Shared;
        Error e;
        auto table = Table::open(path, mode, &e);
        if (table)
            std::cout << "open" << std::endl;
        else
            std::cout << "error " << int(e.kind) << std::endl;
        std::string line;
        std::getline(std::cin, line);
        return 0;
    }
    if (what == "append" && argc >= 5) {
        Error e;
        auto table = Table::open(path, OpenMode::Shared, &e);
        if (!table) {
            std::cout << "error " << int(e.kind) << std::endl;
            return 1;
        }
        const int count = std::atoi(argv[3]);
        const QString tag = QString::fromLocal8Bit(argv[4]);
        std::cout << "ready" << std::endl;
        std::string go;
        std::getline(std::cin, go);
        int errors = 0;
        for (int i = 1; i <= count; ++i) {
            if (table->append({tag, i, QStringLiteral("%1 memo %2").arg(tag).arg(i)}))
                ++errors;
        }
        std::cout << "done " << errors << std::endl;
        return 0;
    }
    return 2;
}
