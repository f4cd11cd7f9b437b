// Readable failure messages for the record's rows.
#pragma once

#include <ostream>

#include "store/record_table.h"

inline void PrintTo(const TRecordCounts& counts, std::ostream* out) {
    *out << "{played " << counts.Played << ", won " << counts.Won << ", lost " << counts.Lost
         << ", assisted " << counts.Assisted << "}";
}
