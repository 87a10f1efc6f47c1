// What the product selection window shows for each product type: one row of a table per type (and,
// for objects, per function type) says its cells, region, preview, limit days, bottom-column lines
// and panel; the code below the table builds any row.
#pragma once

#include <string>
#include <vector>

class ObjectPropertyData;
class ProductData;
class ProductSelectLayer;

namespace engine {
class Label;
class Node;
}  // namespace engine

struct ProductSelectContents {
    static constexpr int kTypeExpand = 6;
    static constexpr int kTypeObject = 7;
    static constexpr int kTypeBackground = 11;
    static constexpr int kTypeCostume = 12;

    // Where a row's cells come from.
    enum class Cells { Product, FirstObject, EveryObject };
    // The information panel beside a single cell; None puts the cells in the list.
    enum class Panel { None, Material, Cook };
    // When a line shows, and how its numbers are written.
    enum class Show { Always, AboveZero, NotZero };
    enum class Format { Number, Size, Percent };

    // One icon-font line of a bottom column (2 to 4).
    struct Line {
        int column;
        const char* letter;
        int value;
        int value2;
        Show show;
        Format format;
    };

    struct TypeRow {
        int productType;   // 0: any other type
        int functionType;  // objects: the property's function type, 0 any other
        Cells cells;
        bool preview;
        Panel panel;
        // The limit days of the reward's record; null: no limit-day line.
        int (*limitDays)(int rewardNo);
        // The bottom-column lines of the reward's record; null: none.
        std::vector<Line> (*lines)(int rewardNo);
    };

    // The row of a product type; for objects, of the property's function type.
    static const TypeRow& rowFor(int productType, int functionType);
    // Builds the cells, the region, the panel, the limit-day line and columns 2 to 4 (into the window's
    // column vectors) for the product.
    static void build(ProductSelectLayer& layer, ProductData& product);

    // An icon-font text "letter number".
    static engine::Label* letterText(const std::string& letter, const std::string& number);
    // The text of a line; empty when its rule hides it.
    static std::string lineText(const Line& line);

private:
    static engine::Node* cookPanel(ProductSelectLayer& layer, ObjectPropertyData& property);
};
