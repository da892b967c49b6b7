/*
 * Maps a piece script's file name to the object parameter, puzzle base and event numbers it works
 * with, by a linear search of one constant table.
 */
#include "sc-hdr/tables/PuzzlePieces.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace {
// The last four numbers are down, up, focus and unfocus. Piece 3 of "01_18_az_btn.sc" makes 103 on
// down, 503 on focus and 603 on unfocus, and its up sends nothing.
const PuzzlePieceRow kPuzzlePieceRows[] = {
    {"01_17_pin.sc", "pin_index", "01_17_base", 0, 0, 100, 200},
    {"01_18_az_btn.sc", "btn_index", "01_18_base", 100, 0, 500, 600},
    {"01_19_pc.sc", "pc_index", "01_19_rectbk", 100, 0, 200, 300},
    {"01_21_az_item.sc", "index", "01_21_base", 100, 0, 0, 0},
    {"02_11_gear.sc", "gear_index", "02_11_rectbk", 100, 0, 0, 0},
    {"02_12_az_pipka.sc", "pipka_index", "02_12_rectbk", 100, 200, 300, 400},
    {"02_13_part.sc", "part_index", "02_13_base", 100, 0, 0, 0},
    {"02_14_az_place.sc", "place_index", "02_14_base", 100, 200, 500, 600},
    {"03_06_part.sc", "part_index", "03_06_base", 100, 0, 0, 0},
    {"03_07_mirror_p.sc", "index", "03_07_base", 100, 0, 0, 0},
    {"04_09_wire.sc", "index", "04_09_base", 0, 200, 0, 0},
    {"05_12_az_card.sc", "index", "05_12_base", 0, 200, 0, 0},
    {"05_13_pill.sc", "index", "05_13_base", 0, 200, 0, 0},
    {"05_14_sign.sc", "sign_index", "05_14_base", 100, 0, 0, 0},
};
}  // namespace

const Rows<PuzzlePieceRow> kPuzzlePieces{kPuzzlePieceRows};

// The whole name has to match, case and ".sc" included, and `script` must not be null, since
// strcmp reads it.
const PuzzlePieceRow& puzzlePieceRow(const char* script) {
  for (const PuzzlePieceRow& r : kPuzzlePieces)
    if (std::strcmp(r.script, script) == 0) return r;
  throw std::out_of_range(std::string("no puzzle piece row for ") + script);
}
