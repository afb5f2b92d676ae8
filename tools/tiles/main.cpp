// qv_tiles: turns a tile source into the two-plane (or plain) run-length
// stream of a decoder's window, and optionally the tile numbers of its images.

#include <cstdio>
#include <optional>
#include <string>

#include "command_line/tool_arguments.h"
#include "state/staged_file.h"
#include "tiles/tile_source.h"
#include "tiles/two_plane_stream.h"

namespace {

constexpr const char* kUsage =
    "usage: qv_tiles --window TILES [--first-tile N] [--index-map ABCD] [--sprite-index-map ABCD]\n"
    "                [--names FILE] [--format F] [--overrun N] [--stream-size N] [-o STREAM] SOURCE\n"
    "  --window TILES    the decoder's window in tiles; the stream fills all of it\n"
    "  --first-tile N    the tile number of the window's first tile (default 0)\n"
    "                    (numbers: 160, $A0 or 0xA0)\n"
    "  --index-map ABCD  the colour index written for the source's colours 0-3 (default 0123)\n"
    "  --sprite-index-map ABCD\n"
    "                    the same for the images in columns, the sprites (default: --index-map)\n"
    "  --names FILE      write each image's first tile number as an assembler constant (the\n"
    "                    images of the source itself, not of the sources it includes)\n"
    "  --format F        two-plane (default), plain (the window's bytes in order as runs) or\n"
    "                    raw (the window's bytes as they are, no stream)\n"
    "  --overrun N       a run of N further bytes after the window's, before the end byte\n"
    "  --stream-size N   a stream of exactly N bytes: the trailing zeros in shorter runs\n"
    "  -o STREAM         the stream to write (at least one of -o and --names is given)\n";

// The defaults mark what was left out: an empty stream or names means that output was not asked
// for, and window.tiles of 0 means that no window was given.
struct CommandLine {
  std::string source;
  std::string stream;
  std::string names;
  QVTileWindow window;
  std::string format = "two-plane";
  QVStreamShape shape;
};

// The limit itself is allowed, and value changes only on success, so a refused option leaves the
// default. With limit 0x7F, "$7F" gives 127 and "128" is refused.
bool parse_count(const std::string& text, int limit, int& value) {
  const std::optional<int> number = qv_tile_number(text);
  if (!number || *number < 0 || *number > limit) return false;
  value = *number;
  return true;
}

// The character at position i is the index for colour i: "0213" writes index 2 for colour 1 and
// index 1 for colour 2. Exactly four digits are needed, but they may repeat, so "0011" is valid.
bool parse_index_map(const std::string& text, std::array<uint8_t, 4>& map) {
  if (text.size() != map.size()) return false;
  for (size_t i = 0; i < map.size(); ++i) {
    if (text[i] < '0' || text[i] > '3') return false;
    map[i] = uint8_t(text[i] - '0');
  }
  return true;
}

// The options' meaning; the first value that has none goes to `error`.
CommandLine command_line_of(const QVToolArguments& arguments, std::string& error) {
  CommandLine line;
  line.source = arguments.source;
  for (const auto& [name, value] : arguments.options) {
    bool valid = true;
    if (name == "-o") {
      line.stream = value;
    } else if (name == "--names") {
      line.names = value;
    } else if (name == "--window") {
      // parse_count lets 0 through, so the second test refuses an empty window. The limit of 0x800
      // tiles is 2048 * 16 = 32768 bytes.
      valid = parse_count(value, 0x800, line.window.tiles) && line.window.tiles > 0;
    } else if (name == "--format") {
      valid = value == "plain" || value == "two-plane" || value == "raw";
      line.format = value;
    } else if (name == "--overrun") {
      // 0x7F is the longest run that one control byte can hold; larger control bytes stand for
      // literal copies.
      valid = parse_count(value, 0x7F, line.shape.overrun);
    } else if (name == "--stream-size") {
      valid = parse_count(value, 0x4000, line.shape.size);
    } else if (name == "--first-tile") {
      valid = parse_count(value, 0xFF, line.window.first_tile);
    } else if (name == "--sprite-index-map") {
      // emplace makes the sprite map present before it is filled, and its presence alone is what
      // makes images in columns use it instead of index_of_colour.
      valid = parse_index_map(value, line.window.sprite_index_of_colour.emplace());
    } else {
      // This branch is left for --index-map, the one option in main's list without a test of its
      // own. An option added to that list needs its own branch above, or its value would be read
      // as an index map.
      valid = parse_index_map(value, line.window.index_of_colour);
    }
    // An error already in place is kept, whether it came with the arguments or from an earlier
    // option.
    if (!valid && error.empty()) error = "bad " + name + " " + value;
  }
  // These checks for missing options run only while there is no error, so a bad --window value is
  // not reported as a missing one.
  if (error.empty() && line.stream.empty() && line.names.empty()) error = "no -o STREAM or --names FILE given";
  if (error.empty() && line.window.tiles == 0) error = "no --window given";
  return line;
}

// Replaces the file whole, or leaves it as it was.
bool write_file(const std::string& path, const void* data, size_t size) {
  return qv_write_staged_file(path, data, size).failed_step == QVStagedStep::none;
}

}  // namespace

int main(int argc, char** argv) {
  QVToolArguments arguments =
      qv_read_tool_arguments(argc, argv, {"-o", "--names", "--window", "--first-tile", "--index-map", "--sprite-index-map",
                                          "--format", "--overrun", "--stream-size"});
  // The second argument is the error member of the first, so a bad value is recorded in arguments
  // itself. This has to happen before qv_tool_early_exit, the last call to be given arguments.
  const CommandLine line = command_line_of(arguments, arguments.error);
  if (const std::optional<int> exit_status = qv_tool_early_exit(arguments, "qv_tiles", kUsage)) return *exit_status;
  const QVTiles tiles = qv_read_tiles_file(line.source, line.window);
  for (const QVTileError& error : tiles.errors) std::fprintf(stderr, "%s\n", qv_tile_error_format(error).c_str());
  // With errors the bytes and images are incomplete, so the tool stops here, before either output
  // file is touched.
  if (!tiles.errors.empty()) return 1;
  // The raw format takes the window's bytes directly, so the overrun and stream size play no part
  // in it. The stream is built even when only --names is given, so a size that cannot be reached
  // stops that run too.
  const std::optional<std::vector<uint8_t>> stream =
      line.format == "raw" ? tiles.bytes : qv_shaped_stream(tiles.bytes, line.format == "two-plane", line.shape);
  if (!stream) {
    std::fprintf(stderr, "%s: error: the trailing zeros cannot make a stream of %d bytes\n", line.source.c_str(),
                 line.shape.size);
    return 1;
  }
  // The stream goes first: if the names then cannot be written, the new stream stays in place
  // although the exit status is 1.
  if (!line.stream.empty() && !write_file(line.stream, stream->data(), stream->size())) {
    std::fprintf(stderr, "%s: error: cannot write the stream\n", line.stream.c_str());
    return 1;
  }
  const std::string names = qv_tile_names(tiles);
  if (!line.names.empty() && !write_file(line.names, names.data(), names.size())) {
    std::fprintf(stderr, "%s: error: cannot write the tile names\n", line.names.c_str());
    return 1;
  }
  return 0;
}
