/*
 * Turns the text of a tile source into the bytes of a window of two-bit 8x8 tiles, along with
 * lists of the images placed and the errors found. A Reader takes the text line by line: rows of
 * pixels gather in one open image, and any other line closes it, which checks the image and writes
 * its tiles at the next free tile. An include runs the same reading on another file in the middle
 * of the current one. The bytes, the next free tile and the names used are shared by all these
 * files, while two stacks hold each file's path and tile base. An error is noted and reading goes
 * on, so one pass can report several.
 */
#include "tiles/tile_source.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>

namespace {

constexpr int kTilePixels = 8;
constexpr int kTileBytes = 16;
constexpr int kSpriteHeight = 16;
// A character's position here is its colour, and a line that starts with one of these characters
// is taken as a row of pixels.
constexpr std::string_view kPixels = ".-+#";  // colours 0-3

enum class TileOrder { rows, columns };

struct Image {
  std::string name;
  TileOrder order = TileOrder::rows;
  // The line of the image's heading, where errors about the image as a whole are reported.
  uint32_t line = 0;
  std::vector<std::string> rows;
  bool failed = false;  // a row was wrong: reported, and the image is left out
};

// The comment is cut before the blanks, so the spaces in front of a ';' go as well. Stripping '\r'
// lets files with CRLF line ends read the same. The result points into the caller's text.
std::string_view trimmed(std::string_view text) {
  const size_t comment = text.find(';');
  if (comment != std::string_view::npos) text = text.substr(0, comment);
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::vector<std::string_view> words_of(std::string_view text) {
  std::vector<std::string_view> words;
  size_t at = 0;
  while ((at = text.find_first_not_of(" \t", at)) != std::string_view::npos) {
    // At the last word find_first_of gives npos, which min turns into the end of the text.
    const size_t end = std::min(text.find_first_of(" \t", at), text.size());
    words.push_back(text.substr(at, end - at));
    at = end;
  }
  return words;
}

bool is_name(std::string_view word) {
  const auto letter = [](char c) { return c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  if (word.empty() || !letter(word[0])) return false;
  for (char c : word) {
    if (!letter(c) && !(c >= '0' && c <= '9')) return false;
  }
  return true;
}

// Only the low eight bits are shown: 172 gives "$AC", and so would 0x1AC.
std::string hex_byte(int value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  return std::string("$") + kDigits[(value >> 4) & 0xF] + kDigits[value & 0xF];
}

// The file's text, or nullopt when it is not a regular file that can be read.
std::optional<std::string> read_text_file(const std::string& path) {
  std::error_code ignored;
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  if (std::filesystem::is_regular_file(path, ignored) && in) text << in.rdbuf();
  if (!in || text.fail()) return std::nullopt;
  return text.str();
}

class Reader {
 public:
  explicit Reader(const QVTileWindow& window) : window_(window) {
    // The whole window is zeroed at the start, so tiles skipped by `at` or never reached stay
    // zero, and write_tile only has to set bits.
    tiles_.bytes.assign(size_t(std::max(window.tiles, 0)) * kTileBytes, 0);
  }

  // The lines of `text`, read as the file `file` whose tile numbers are the
  // window's from `base` (an included file's count from where it is
  // included); an included file's lines are read where its include stands.
  void read_text(const std::string& text, const std::string& file, int base) {
    // Both stacks grow and shrink together; error() and move_to() look at their last entries to
    // know the file now read and its numbering.
    files_.push_back(file);
    bases_.push_back(base);
    std::istringstream lines(text);
    uint32_t number = 0;
    for (std::string line; std::getline(lines, line);) read_line(line, ++number);
    // An image may run to the end of the file. It is closed before the stacks are popped, so that
    // its errors name this file and place() still sees whether the file is an included one.
    close_image();
    files_.pop_back();
    bases_.pop_back();
  }

  QVTiles finish() {
    close_image();
    return std::move(tiles_);
  }

 private:
  void read_line(std::string_view text, uint32_t line) {
    text = trimmed(text);
    // The first character alone decides, so "..x." goes to add_row and is reported as a bad pixel,
    // not as an unknown line.
    if (!text.empty() && kPixels.find(text[0]) != std::string_view::npos) {
      add_row(text, line);
      return;
    }
    // Blank lines and lines with only a comment arrive here empty, so they end an image too.
    close_image();
    if (text.empty()) return;
    const std::vector<std::string_view> words = words_of(text);
    // `at` and `include` are tried before image headings, so neither can name an image: "at rows"
    // is read as a move to a tile called "rows".
    if (words.size() == 2 && words[0] == "at") {
      move_to(words[1], line);
    } else if (words.size() == 2 && words[0] == "include") {
      include(std::string(words[1]), line);
    } else if (words.size() == 2 && is_name(words[0]) && (words[1] == "rows" || words[1] == "columns")) {
      open_ = Image{std::string(words[0]), words[1] == "rows" ? TileOrder::rows : TileOrder::columns, line, {}};
    } else {
      error(line, "expected an image (NAME rows or NAME columns), at TILE, include FILE or a row of pixels");
    }
  }

  // `name` is found next to the file that includes it.
  void include(const std::string& name, uint32_t line) {
    const std::string path = (std::filesystem::path(files_.back()).parent_path() / name).string();
    // The path is looked up in the whole chain of files now being read, not just the includer. A
    // file read to its end has left the chain and may be included again, but its image names then
    // count as used twice.
    if (std::find(files_.begin(), files_.end(), path) != files_.end()) {
      error(line, name + " includes itself");
    } else if (const std::optional<std::string> text = read_text_file(path)) {
      // The base makes the included file's tile 0 the next free tile. With next_tile_ at 12 the
      // base is -12, so `at 4` in that file leads to window index 4 + 12 = 16.
      read_text(*text, path, -next_tile_);
    } else {
      error(line, "cannot read " + name);
    }
  }

  // An error of the file now read, or of the file as a whole when `line` is 0.
  void error(uint32_t line, std::string message) {
    tiles_.errors.push_back({files_.back(), line, std::move(message)});
  }

  void add_row(std::string_view row, uint32_t line) {
    const size_t wrong = row.find_first_not_of(kPixels);
    if (!open_) {
      error(line, "a row of pixels outside an image");
      return;
    }
    if (wrong != std::string_view::npos) {
      error(line, '\'' + std::string(1, row[wrong]) + "' is not a pixel (. - + #)");
      open_->failed = true;
    } else if (!open_->rows.empty() && row.size() != open_->rows[0].size()) {
      error(line, "a row of " + std::to_string(row.size()) + " pixels in an image " +
                      std::to_string(open_->rows[0].size()) + " wide");
      open_->failed = true;
    }
    // A wrong row is kept as well, so the rows after it are still checked; the failed flag keeps
    // the image out of the window.
    open_->rows.emplace_back(row);
  }

  void move_to(std::string_view word, uint32_t line) {
    const std::optional<int> tile = qv_tile_number(word);
    // Subtracting the base turns a file's tile number into a window index: with base 0x80, `at
    // $90` leads to index 16. The index just past the last tile is accepted, since only an image
    // placed there would not fit.
    const int base = bases_.back();
    if (!tile) {
      error(line, '\'' + std::string(word) + "' is not a tile number");
    } else if (*tile < base || *tile > base + window_.tiles) {
      error(line, "tile " + std::string(word) + " lies outside the window");
    } else if (*tile - base < next_tile_) {
      error(line, "tile " + std::string(word) + " lies before the next free tile " + hex_byte(base + next_tile_));
    } else {
      // The position only moves forward, which keeps images from overlapping.
      next_tile_ = *tile - base;
    }
  }

  // Checks the image that the last rows belong to and puts its tiles in place.
  void close_image() {
    if (!open_) return;
    // The image is taken out first, so that none is open whichever way this method returns. Moving
    // from an optional does not empty it, hence the reset.
    const Image image = std::move(*open_);
    open_.reset();
    // A failed image takes no tiles and does not claim its name.
    if (image.failed) return;
    const int height = int(image.rows.size());
    const int width = height ? int(image.rows[0].size()) : 0;
    const int tiles = (width / kTilePixels) * (height / kTilePixels);
    // The order of these tests matters: the insert that checks the name also records it, so it
    // comes after the shape tests, and the tile count is exact only once both sides are known to
    // be multiples of 8.
    if (height == 0) {
      error(image.line, "image " + image.name + " has no rows");
    } else if (width % kTilePixels || height % kTilePixels) {
      error(image.line, "image " + image.name + " is " + std::to_string(width) + "x" + std::to_string(height) +
                            ", not a multiple of 8 each way");
    } else if (image.order == TileOrder::columns && (height != kSpriteHeight || next_tile_ % 2)) {
      error(image.line, "image " + image.name + ": columns are 8x16 sprites, 16 pixels high from an even tile");
    } else if (!names_.insert(image.name).second) {
      error(image.line, "image " + image.name + " is named twice");
    } else if (next_tile_ + tiles > window_.tiles) {
      error(image.line, "image " + image.name + " ends past the window's " + std::to_string(window_.tiles) +
                            " tiles");
    } else {
      place(image, width / kTilePixels, height / kTilePixels);
    }
  }

  void place(const Image& image, int across, int down) {
    // The number wraps within a byte: a first tile of 0xF0 and index 0x20 give 0x10. More than one
    // file on the stack means that an include is being read.
    tiles_.images.push_back({image.name, (window_.first_tile + next_tile_) & 0xFF, files_.size() > 1});
    for (int i = 0; i < across * down; ++i) {
      const bool by_rows = image.order == TileOrder::rows;
      // In a 16x16 image, i = 1 is the top right tile by rows (column 1, row 0) but the bottom
      // left by columns (column 0, row 1).
      const int column = by_rows ? i % across : i / down;
      const int row = by_rows ? i / across : i % down;
      write_tile(image, column * kTilePixels, row * kTilePixels, next_tile_ + i);
    }
    next_tile_ += across * down;
  }

  void write_tile(const Image& image, int left, int top, int tile) {
    // close_image has checked that the image ends inside the window, so this tile's 16 bytes
    // exist.
    uint8_t* bytes = &tiles_.bytes[size_t(tile) * kTileBytes];
    for (int y = 0; y < kTilePixels; ++y) {
      for (int x = 0; x < kTilePixels; ++x) {
        // The lookup always finds the character, because an image with a wrong pixel is never
        // placed.
        const size_t colour = kPixels.find(image.rows[size_t(top + y)][size_t(left + x)]);
        const uint8_t index = (image.order == TileOrder::columns && window_.sprite_index_of_colour
                                   ? *window_.sprite_index_of_colour
                                   : window_.index_of_colour)[colour];
        const uint8_t bit = uint8_t(0x80 >> x);
        // Each row of a tile has its low plane byte at 2 * y and its high plane byte after it.
        // Index 2 at x = 3, y = 1 sets bit 0x10 in bytes[3] only.
        if (index & 1) bytes[2 * y] |= bit;
        if (index & 2) bytes[2 * y + 1] |= bit;
      }
    }
  }

  std::vector<std::string> files_;  // the file now read last, the files that include it before it
  std::vector<int> bases_;          // the tile number of each file's window index 0
  // A reference, so the caller's window has to outlive the reader.
  const QVTileWindow& window_;
  QVTiles tiles_;
  // An index from 0, not a tile number. Included files move it on too, and the including file
  // continues from there.
  int next_tile_ = 0;  // the window's next free tile
  std::optional<Image> open_;
  std::set<std::string> names_;
};

}  // namespace

std::optional<int> qv_tile_number(std::string_view word) {
  int base = 10;
  if (word.starts_with('$')) {
    word.remove_prefix(1);
    base = 16;
  } else if (word.starts_with("0x") || word.starts_with("0X")) {
    word.remove_prefix(2);
    base = 16;
  }
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, base);
  // The whole word has to be used up, so "12x", a lone "$" and a value too large for int are
  // refused. A minus sign is accepted, as in "-5", so callers check the range themselves.
  if (word.empty() || error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

std::string qv_tile_error_format(const QVTileError& error) {
  const std::string line = error.line ? ':' + std::to_string(error.line) : "";
  return error.file + line + ": error: " + error.message;
}

QVTiles qv_read_tiles(const std::string& text, const std::string& file, const QVTileWindow& window) {
  Reader reader(window);
  reader.read_text(text, file, window.first_tile);
  return reader.finish();
}

QVTiles qv_read_tiles_file(const std::string& path, const QVTileWindow& window) {
  const std::optional<std::string> text = read_text_file(path);
  if (!text) return {{}, {}, {{path, 0, "cannot read the file"}}};
  return qv_read_tiles(*text, path, window);
}

std::string qv_tile_names(const QVTiles& tiles) {
  std::string text;
  for (const QVTileImage& image : tiles.images) {
    if (!image.included) text += image.name + " equ " + hex_byte(image.tile) + "\n";
  }
  return text;
}
