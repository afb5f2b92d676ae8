; The synthetic block attributes (512 bytes, w_block_attr_table in WRAM bank 4,
; colour model): the BG attribute bytes of each block's four tiles in the order
; of the block table, the palette of the level palette set that colours what
; the block is (bank 1C), from VRAM bank 0, not flipped.

; The four tiles of a block in palette PALETTE.
block_in_palette macro palette
  db palette, palette, palette, palette
  endm

  org $4000
level_block_attributes:
  block_in_palette LEVEL_PALETTE_GOLD; 00 coin
  block_in_palette LEVEL_PALETTE_GOLD; 01 coin
  block_in_palette LEVEL_PALETTE_STONE; 02 wall
  block_in_palette LEVEL_PALETTE_WOOD; 03 platform
  block_in_palette LEVEL_PALETTE_RED; 04 picture
  block_in_palette LEVEL_PALETTE_WATER; 05 animated
  block_in_palette LEVEL_PALETTE_STONE; 06 wall
  block_in_palette LEVEL_PALETTE_GROUND; 07 ground
  block_in_palette LEVEL_PALETTE_GOLD; 08 coin
  block_in_palette LEVEL_PALETTE_GROUND; 09 slope right
  block_in_palette LEVEL_PALETTE_GROUND; 0A slope left
  block_in_palette LEVEL_PALETTE_GROUND; 0B slope left
  block_in_palette LEVEL_PALETTE_STONE; 0C wall
  block_in_palette LEVEL_PALETTE_STONE; 0D wall
  block_in_palette LEVEL_PALETTE_STONE; 0E wall
  block_in_palette LEVEL_PALETTE_STONE; 0F wall
  block_in_palette LEVEL_PALETTE_RED; 10 breakable
  block_in_palette LEVEL_PALETTE_RED; 11 breakable
  block_in_palette LEVEL_PALETTE_GROUND; 12 slope left
  block_in_palette LEVEL_PALETTE_STONE; 13 wall
  block_in_palette LEVEL_PALETTE_STONE; 14 wall
  block_in_palette LEVEL_PALETTE_STONE; 15 wall
  block_in_palette LEVEL_PALETTE_STONE; 16 wall
  block_in_palette LEVEL_PALETTE_STONE; 17 wall
  block_in_palette LEVEL_PALETTE_RED; 18 breakable
  block_in_palette LEVEL_PALETTE_RED; 19 breakable
  block_in_palette LEVEL_PALETTE_STONE; 1A wall
  block_in_palette LEVEL_PALETTE_STONE; 1B wall
  block_in_palette LEVEL_PALETTE_STONE; 1C wall
  block_in_palette LEVEL_PALETTE_STONE; 1D wall
  block_in_palette LEVEL_PALETTE_STONE; 1E wall
  block_in_palette LEVEL_PALETTE_STONE; 1F wall
  block_in_palette LEVEL_PALETTE_RED; 20 breakable
  block_in_palette LEVEL_PALETTE_RED; 21 breakable
  block_in_palette LEVEL_PALETTE_RED; 22 breakable
  block_in_palette LEVEL_PALETTE_RED; 23 breakable
  block_in_palette LEVEL_PALETTE_RED; 24 breakable
  block_in_palette LEVEL_PALETTE_RED; 25 breakable
  block_in_palette LEVEL_PALETTE_STONE; 26 wall
  block_in_palette LEVEL_PALETTE_STONE; 27 wall
  block_in_palette LEVEL_PALETTE_WOOD; 28 platform
  block_in_palette LEVEL_PALETTE_WOOD; 29 platform
  block_in_palette LEVEL_PALETTE_WOOD; 2A platform
  block_in_palette LEVEL_PALETTE_WOOD; 2B platform
  block_in_palette LEVEL_PALETTE_WOOD; 2C platform
  block_in_palette LEVEL_PALETTE_WOOD; 2D platform
  block_in_palette LEVEL_PALETTE_WOOD; 2E platform
  block_in_palette LEVEL_PALETTE_WOOD; 2F platform
  block_in_palette LEVEL_PALETTE_WOOD; 30 platform
  block_in_palette LEVEL_PALETTE_WOOD; 31 platform
  block_in_palette LEVEL_PALETTE_WOOD; 32 platform
  block_in_palette LEVEL_PALETTE_WOOD; 33 platform
  block_in_palette LEVEL_PALETTE_WOOD; 34 platform
  block_in_palette LEVEL_PALETTE_SKY; 35 air
  block_in_palette LEVEL_PALETTE_RED; 36 breakable
  block_in_palette LEVEL_PALETTE_RED; 37 breakable
  block_in_palette LEVEL_PALETTE_RED; 38 breakable
  block_in_palette LEVEL_PALETTE_RED; 39 breakable
  block_in_palette LEVEL_PALETTE_RED; 3A breakable
  block_in_palette LEVEL_PALETTE_RED; 3B breakable
  block_in_palette LEVEL_PALETTE_RED; 3C breakable
  block_in_palette LEVEL_PALETTE_RED; 3D breakable
  block_in_palette LEVEL_PALETTE_RED; 3E breakable
  block_in_palette LEVEL_PALETTE_RED; 3F breakable
  block_in_palette LEVEL_PALETTE_RED; 40 breakable
  block_in_palette LEVEL_PALETTE_RED; 41 breakable
  block_in_palette LEVEL_PALETTE_RED; 42 breakable
  block_in_palette LEVEL_PALETTE_RED; 43 breakable
  block_in_palette LEVEL_PALETTE_RED; 44 breakable
  block_in_palette LEVEL_PALETTE_RED; 45 breakable
  block_in_palette LEVEL_PALETTE_RED; 46 breakable
  block_in_palette LEVEL_PALETTE_RED; 47 breakable
  block_in_palette LEVEL_PALETTE_SKY; 48 air
  block_in_palette LEVEL_PALETTE_SKY; 49 air
  block_in_palette LEVEL_PALETTE_SKY; 4A air
  block_in_palette LEVEL_PALETTE_SKY; 4B air
  block_in_palette LEVEL_PALETTE_SKY; 4C air
  block_in_palette LEVEL_PALETTE_SKY; 4D air
  block_in_palette LEVEL_PALETTE_SKY; 4E air
  block_in_palette LEVEL_PALETTE_SKY; 4F air
  block_in_palette LEVEL_PALETTE_SKY; 50 air
  block_in_palette LEVEL_PALETTE_SKY; 51 air
  block_in_palette LEVEL_PALETTE_WATER; 52 water
  block_in_palette LEVEL_PALETTE_SKY; 53 air
  block_in_palette LEVEL_PALETTE_WATER; 54 surface
  block_in_palette LEVEL_PALETTE_WATER; 55 surface
  block_in_palette LEVEL_PALETTE_WATER; 56 water
  block_in_palette LEVEL_PALETTE_SKY; 57 air
  block_in_palette LEVEL_PALETTE_WATER; 58 water
  block_in_palette LEVEL_PALETTE_WATER; 59 water
  block_in_palette LEVEL_PALETTE_WATER; 5A water
  block_in_palette LEVEL_PALETTE_WATER; 5B water
  block_in_palette LEVEL_PALETTE_SKY; 5C air
  block_in_palette LEVEL_PALETTE_SKY; 5D air
  block_in_palette LEVEL_PALETTE_SKY; 5E air
  block_in_palette LEVEL_PALETTE_SKY; 5F air
  block_in_palette LEVEL_PALETTE_RED; 60 switch
  block_in_palette LEVEL_PALETTE_SKY; 61 air
  block_in_palette LEVEL_PALETTE_SKY; 62 air
  block_in_palette LEVEL_PALETTE_SKY; 63 air
  block_in_palette LEVEL_PALETTE_SKY; 64 air
  block_in_palette LEVEL_PALETTE_SKY; 65 air
  block_in_palette LEVEL_PALETTE_SKY; 66 air
  block_in_palette LEVEL_PALETTE_SKY; 67 air
  block_in_palette LEVEL_PALETTE_RED; 68 switch
  block_in_palette LEVEL_PALETTE_SKY; 69 air
  block_in_palette LEVEL_PALETTE_SKY; 6A air
  block_in_palette LEVEL_PALETTE_SKY; 6B air
  block_in_palette LEVEL_PALETTE_SKY; 6C air
  block_in_palette LEVEL_PALETTE_SKY; 6D air
  block_in_palette LEVEL_PALETTE_SKY; 6E air
  block_in_palette LEVEL_PALETTE_SKY; 6F air
  block_in_palette LEVEL_PALETTE_SKY; 70 air
  block_in_palette LEVEL_PALETTE_SKY; 71 air
  block_in_palette LEVEL_PALETTE_WOOD; 72 door
  block_in_palette LEVEL_PALETTE_WOOD; 73 door
  block_in_palette LEVEL_PALETTE_WOOD; 74 door
  block_in_palette LEVEL_PALETTE_WOOD; 75 door
  block_in_palette LEVEL_PALETTE_WOOD; 76 door
  block_in_palette LEVEL_PALETTE_WOOD; 77 door
  block_in_palette LEVEL_PALETTE_SKY; 78 air
  block_in_palette LEVEL_PALETTE_SKY; 79 air
  block_in_palette LEVEL_PALETTE_SKY; 7A air
  block_in_palette LEVEL_PALETTE_SKY; 7B air
  block_in_palette LEVEL_PALETTE_SKY; 7C air
  block_in_palette LEVEL_PALETTE_SKY; 7D air
  block_in_palette LEVEL_PALETTE_SKY; 7E air
  block_in_palette LEVEL_PALETTE_SKY; 7F air
