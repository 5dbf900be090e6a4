/*
 * Compares lookups in a baked table with a std::unordered_map over the same rows. The rows are
 * written as CSV, baked and opened, while the map and an array of structs are filled alongside.
 * All four lookups then walk the same shuffled keys.
 */
#include <algorithm>
#include <random>
#include <unordered_map>

#include "pack/tables/table_baker.h"
#include "resources/tables/wdb_data.h"
#include "support/bench.h"

namespace {

constexpr int kRows = 100'000;

struct Hero {
  int id, name;
  float speed;
  int power;
};

}  // namespace

SK_BENCHMARK(TableLookup) {
  std::string csv = "id,name,speed,power\nkey,string,float,int\n";
  std::unordered_map<int, int> map;
  std::vector<Hero> heroes;
  std::vector<int> keys;
  for (int row = 0; row < kRows; ++row) {
    // Keys lie 37 apart, so a key is not its row number: row 2 has key 1074 and the line
    // "1074,hero 2,1.5,2".
    keys.push_back(1000 + row * 37);
    csv += fmt::format("{},hero {},1.5,{}\n", keys.back(), row, row);
    map[keys.back()] = row;
    heroes.push_back({keys.back(), 0, 1.5f, row});
  }
  // Shuffled after the rows are written, so that lookups jump about while the table stays in key
  // order.
  std::ranges::shuffle(keys, std::mt19937());
  const Ref<client::WDBData> owner = MakeRef<client::WDBData>();
  client::WDBData& table = *owner;
  table.OpenData(pack::BakeTable(csv).ndb, "heroes");

  const auto for_each_key = [&](auto look_up) {
    return [&keys, look_up] {
      for (const int key : keys) benchmark::DoNotOptimize(look_up(key));
    };
  };
  const auto in_map = for_each_key([&](int key) { return map.find(key)->second; });
  const auto in_array = for_each_key([&](int key) { return heroes[map.find(key)->second].power; });
  const auto row = for_each_key([&](int key) { return table.GetRowNumByIndex(key); });
  // Column 3, counted from zero, is power, the same value that the array's side reads.
  const auto cell = for_each_key([&](int key) { return table.GetData(key, 3); });
  bench::ReportRatio("table: a row by key at 100,000 rows / std::unordered_map", 1.5, {row},
                     {in_map});
  bench::ReportRatio("table: a cell by key / std::unordered_map, then an array of structs", 1.5,
                     {cell}, {in_array});
}
