// Column readers of the static data tables. A record declares its columns once, as
// `using Columns = dbcol::Columns<...>`: each reader takes `width` consecutive columns of the row
// and yields the constructor arguments it stands for (none for a skipped column). The generic
// table reader of DataDB builds every record from its Columns.
#pragma once

#include <sqlite3.h>

#include <cstddef>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "base/util/SqliteFile.h"
#include "common/CostInfo.h"
#include "common/RewardInfo.h"
#include "db/MissionTarget.h"
#include "engine/Types.h"

namespace dbcol {

// One result row of a database of outside origin; a column past the row's end reads as NULL (0,
// empty text). Each value is counted in `values` before it is copied or converted; once the count is
// past its bound, the values read as NULL and the reader ends (the file is damaged).
struct Row {
    sqlite3_stmt* statement;
    int columnCount;
    SqliteValueCount* values;

    bool take(int i) const { return i < columnCount && values->take(statement, i); }
    int integer(int i) const { return take(i) ? sqlite3_column_int(statement, i) : 0; }
    long long integer64(int i) const { return take(i) ? sqlite3_column_int64(statement, i) : 0; }
    std::string text(int i) const {
        if (!take(i)) return std::string();
        const unsigned char* t = sqlite3_column_text(statement, i);
        if (!t) return std::string();
        return std::string(reinterpret_cast<const char*>(t),
                           static_cast<size_t>(sqlite3_column_bytes(statement, i)));
    }
};

struct Int {
    static constexpr int width = 1;
    static std::tuple<int> read(const Row& r, int i) { return {r.integer(i)}; }
};

struct Int64 {
    static constexpr int width = 1;
    static std::tuple<long long> read(const Row& r, int i) { return {r.integer64(i)}; }
};

// A flag: true when the value is greater than 0.
struct Flag {
    static constexpr int width = 1;
    static std::tuple<bool> read(const Row& r, int i) { return {r.integer(i) > 0}; }
};

// Text; a NULL cell is the empty text.
struct Text {
    static constexpr int width = 1;
    static std::tuple<std::string> read(const Row& r, int i) { return {r.text(i)}; }
};

// Read past and dropped.
struct Skip {
    static constexpr int width = 1;
    static std::tuple<> read(const Row&, int) { return {}; }
};

// A price from kind, number, count.
struct Cost {
    static constexpr int width = 3;
    static std::tuple<CostInfo> read(const Row& r, int i) {
        return {CostInfo(r.integer(i), r.integer(i + 1), r.integer(i + 2))};
    }
};

// A reward from kind, number, count.
struct Reward {
    static constexpr int width = 3;
    static std::tuple<RewardInfo> read(const Row& r, int i) {
        return {RewardInfo(r.integer(i), r.integer(i + 1), r.integer(i + 2))};
    }
};

// A reward of a fixed kind and number 0 whose count is one column.
template <int Kind>
struct CountReward {
    static constexpr int width = 1;
    static std::tuple<RewardInfo> read(const Row& r, int i) { return {RewardInfo(Kind, 0, r.integer(i))}; }
};

// The ticket price of a gacha: kind 10 (item), number 5007 (the gacha-shop ticket), count from one column.
struct TicketCost {
    static constexpr int width = 1;
    static std::tuple<CostInfo> read(const Row& r, int i) { return {CostInfo(10, 5007, r.integer(i))}; }
};

// A sub-mission goal: 0, then two columns.
struct Target {
    static constexpr int width = 2;
    static std::tuple<MissionTarget> read(const Row& r, int i) {
        return {MissionTarget(0, r.integer(i), r.integer(i + 1))};
    }
};

// No column: a constant argument.
template <int Value>
struct Const {
    static constexpr int width = 0;
    static std::tuple<int> read(const Row&, int) { return {Value}; }
};

// No column: `RewardInfo::ZERO`.
struct ZeroReward {
    static constexpr int width = 0;
    static std::tuple<RewardInfo> read(const Row&, int) { return {RewardInfo::ZERO}; }
};

// Red, green, blue (low 8 bits each), alpha 255.
struct Color3 {
    static constexpr int width = 3;
    static std::tuple<engine::Color4B> read(const Row& r, int i) {
        return {engine::Color4B(byte(r, i), byte(r, i + 1), byte(r, i + 2), 255)};
    }
    static uint8_t byte(const Row& r, int i) { return static_cast<uint8_t>(r.integer(i) & 0xff); }
};

// Red, green, blue, alpha (low 8 bits each).
struct Color4 {
    static constexpr int width = 4;
    static std::tuple<engine::Color4B> read(const Row& r, int i) {
        return {engine::Color4B(Color3::byte(r, i), Color3::byte(r, i + 1), Color3::byte(r, i + 2),
                                Color3::byte(r, i + 3))};
    }
};

template <class... C>
struct Columns {
    // Number of table columns read.
    static constexpr int width = (C::width + ... + 0);

    static auto read(const Row& r) { return readAll(r, std::index_sequence_for<C...>{}); }

private:
    template <size_t N>
    static constexpr int offset() {
        constexpr int widths[] = {C::width..., 0};
        int o = 0;
        for (size_t k = 0; k < N; ++k) o += widths[k];
        return o;
    }
    template <size_t... I>
    static auto readAll(const Row& r, std::index_sequence<I...>) {
        return std::tuple_cat(C::read(r, offset<I>())...);
    }
};

// Appends readers to a column list.
template <class List, class... More>
struct Append;
template <class... C, class... More>
struct Append<Columns<C...>, More...> {
    using type = Columns<C..., More...>;
};

// A record whose constructor takes its values in another order than its columns says so with a
// static `fromColumns` taking them in column order.
template <class R, class = void>
struct HasFromColumns : std::false_type {};
template <class R>
struct HasFromColumns<R, std::void_t<decltype(&R::fromColumns)>> : std::true_type {};

// Builds a record of class R from the current row with the column list Cols.
template <class R, class Cols = typename R::Columns>
R* build(const Row& r) {
    return std::apply(
        [](auto&&... args) {
            if constexpr (HasFromColumns<R>::value)
                return R::fromColumns(std::forward<decltype(args)>(args)...);
            else
                return new R(std::forward<decltype(args)>(args)...);
        },
        Cols::read(r));
}

}  // namespace dbcol
