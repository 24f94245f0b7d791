#pragma once
// The minerals a lab chart names beside its lines, read from CSV: each
// with its birefringence. The built-in list is data/minerals.csv, with the
// source of every value; the interference figures' crystals are
// data/crystals.csv.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "optics/Indicatrix.h"

// The longest name a chart sets beside a line, in letters.
inline constexpr std::size_t MineralNameLimit = 40;

struct Mineral {
    std::string name;
    double min, max;  // birefringence
    bool common = false;  // a common rock-forming mineral, which charts set larger
    int line = 0;         // its line in the file it was read from
};

// A fault in a data file, its message beginning with the number of its line.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "name,min,max,source" lines after a header line, or
// "name,min,max,source,common" lines, common being "yes" or empty; '#'
// lines and blank lines are skipped, a field may be in double quotes.
std::vector<Mineral> ParseMinerals(std::string_view csv);

const std::vector<Mineral>& BuiltInMinerals();

// The crystals the interference figures offer, from data/crystals.csv.
struct CrystalExample {
    std::string name;
    Crystal crystal;
};
const std::vector<CrystalExample>& BuiltInCrystals();
