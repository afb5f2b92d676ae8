; The synthetic block table (512 bytes, w_block_table): four tile numbers per
; block, top left, top right, bottom left, bottom right, drawn from
; graphics/level_tiles*.tiles. Block n is drawn as what level 0's
; tile-behaviour table (20:5766) makes of code n: air (the maps' 78), ground
; (07), walls (02, 06 and the other solid codes), platforms (03), collectable
; coins, breakable bricks, doors (the exits); where it names a code air or
; solid, as the first table that names it water, a switch or a slope does.
; Block 4 is the level's picture (FA-FD), block 5 the animated tiles (0-3).
; The road's levels (1, 25-29) draw their ground (07) from tile set 2, whose
; three looks hold it beside the walls; every other block is level 0's.
LEVEL_PICTURE equ $FA

; Four tiles in a row from FIRST; one tile four times.
block macro first
  db first, first + 1, first + 2, first + 3
  endm

plain_block macro tile
  db tile, tile, tile, tile
  endm

; The 128 blocks, the ground from the tiles of GROUND.
level_block_table macro ground
  block COIN_BLOCK                  ; 00 coin
  block COIN_BLOCK                  ; 01 coin
  block WALL_BLOCK                  ; 02 wall
  block PLATFORM_BLOCK              ; 03 platform
  block LEVEL_PICTURE               ; 04 picture
  block ANIMATED_BLOCK              ; 05 animated
  block WALL_BLOCK                  ; 06 wall
  block ground                      ; 07 ground
  block COIN_BLOCK                  ; 08 coin
  block SLOPE_UP_RIGHT_BLOCK        ; 09 slope right
  block SLOPE_UP_LEFT_BLOCK         ; 0A slope left
  block SLOPE_UP_LEFT_BLOCK         ; 0B slope left
  block WALL_BLOCK                  ; 0C wall
  block WALL_BLOCK                  ; 0D wall
  block WALL_BLOCK                  ; 0E wall
  block WALL_BLOCK                  ; 0F wall
  block BREAKABLE_BLOCK             ; 10 breakable
  block BREAKABLE_BLOCK             ; 11 breakable
  block SLOPE_UP_LEFT_BLOCK         ; 12 slope left
  block WALL_BLOCK                  ; 13 wall
  block WALL_BLOCK                  ; 14 wall
  block WALL_BLOCK                  ; 15 wall
  block WALL_BLOCK                  ; 16 wall
  block WALL_BLOCK                  ; 17 wall
  block BREAKABLE_BLOCK             ; 18 breakable
  block BREAKABLE_BLOCK             ; 19 breakable
  block WALL_BLOCK                  ; 1A wall
  block WALL_BLOCK                  ; 1B wall
  block WALL_BLOCK                  ; 1C wall
  block WALL_BLOCK                  ; 1D wall
  block WALL_BLOCK                  ; 1E wall
  block WALL_BLOCK                  ; 1F wall
  block BREAKABLE_BLOCK             ; 20 breakable
  block BREAKABLE_BLOCK             ; 21 breakable
  block BREAKABLE_BLOCK             ; 22 breakable
  block BREAKABLE_BLOCK             ; 23 breakable
  block BREAKABLE_BLOCK             ; 24 breakable
  block BREAKABLE_BLOCK             ; 25 breakable
  block WALL_BLOCK                  ; 26 wall
  block WALL_BLOCK                  ; 27 wall
  block PLATFORM_BLOCK              ; 28 platform
  block PLATFORM_BLOCK              ; 29 platform
  block PLATFORM_BLOCK              ; 2A platform
  block PLATFORM_BLOCK              ; 2B platform
  block PLATFORM_BLOCK              ; 2C platform
  block PLATFORM_BLOCK              ; 2D platform
  block PLATFORM_BLOCK              ; 2E platform
  block PLATFORM_BLOCK              ; 2F platform
  block PLATFORM_BLOCK              ; 30 platform
  block PLATFORM_BLOCK              ; 31 platform
  block PLATFORM_BLOCK              ; 32 platform
  block PLATFORM_BLOCK              ; 33 platform
  block PLATFORM_BLOCK              ; 34 platform
  plain_block SKY_TILE              ; 35 air
  block BREAKABLE_BLOCK             ; 36 breakable
  block BREAKABLE_BLOCK             ; 37 breakable
  block BREAKABLE_BLOCK             ; 38 breakable
  block BREAKABLE_BLOCK             ; 39 breakable
  block BREAKABLE_BLOCK             ; 3A breakable
  block BREAKABLE_BLOCK             ; 3B breakable
  block BREAKABLE_BLOCK             ; 3C breakable
  block BREAKABLE_BLOCK             ; 3D breakable
  block BREAKABLE_BLOCK             ; 3E breakable
  block BREAKABLE_BLOCK             ; 3F breakable
  block BREAKABLE_BLOCK             ; 40 breakable
  block BREAKABLE_BLOCK             ; 41 breakable
  block BREAKABLE_BLOCK             ; 42 breakable
  block BREAKABLE_BLOCK             ; 43 breakable
  block BREAKABLE_BLOCK             ; 44 breakable
  block BREAKABLE_BLOCK             ; 45 breakable
  block BREAKABLE_BLOCK             ; 46 breakable
  block BREAKABLE_BLOCK             ; 47 breakable
  plain_block SKY_TILE              ; 48 air
  plain_block SKY_TILE              ; 49 air
  plain_block SKY_TILE              ; 4A air
  plain_block SKY_TILE              ; 4B air
  plain_block SKY_TILE              ; 4C air
  plain_block SKY_TILE              ; 4D air
  plain_block SKY_TILE              ; 4E air
  plain_block SKY_TILE              ; 4F air
  plain_block SKY_TILE              ; 50 air
  plain_block SKY_TILE              ; 51 air
  block WATER_BLOCK                 ; 52 water
  plain_block SKY_TILE              ; 53 air
  block WATER_SURFACE_BLOCK         ; 54 surface
  block WATER_SURFACE_BLOCK         ; 55 surface
  block WATER_BLOCK                 ; 56 water
  plain_block SKY_TILE              ; 57 air
  block WATER_BLOCK                 ; 58 water
  block WATER_BLOCK                 ; 59 water
  block WATER_BLOCK                 ; 5A water
  block WATER_BLOCK                 ; 5B water
  plain_block SKY_TILE              ; 5C air
  plain_block SKY_TILE              ; 5D air
  plain_block SKY_TILE              ; 5E air
  plain_block SKY_TILE              ; 5F air
  block SWITCH_BLOCK                ; 60 switch
  plain_block SKY_TILE              ; 61 air
  plain_block SKY_TILE              ; 62 air
  plain_block SKY_TILE              ; 63 air
  plain_block SKY_TILE              ; 64 air
  plain_block SKY_TILE              ; 65 air
  plain_block SKY_TILE              ; 66 air
  plain_block SKY_TILE              ; 67 air
  block SWITCH_BLOCK                ; 68 switch
  plain_block SKY_TILE              ; 69 air
  plain_block SKY_TILE              ; 6A air
  plain_block SKY_TILE              ; 6B air
  plain_block SKY_TILE              ; 6C air
  plain_block SKY_TILE              ; 6D air
  plain_block SKY_TILE              ; 6E air
  plain_block SKY_TILE              ; 6F air
  plain_block SKY_TILE              ; 70 air
  plain_block SKY_TILE              ; 71 air
  block DOOR_BLOCK                  ; 72 door
  block DOOR_BLOCK                  ; 73 door
  block DOOR_BLOCK                  ; 74 door
  block DOOR_BLOCK                  ; 75 door
  block DOOR_BLOCK                  ; 76 door
  block DOOR_BLOCK                  ; 77 door
  plain_block SKY_TILE              ; 78 air
  plain_block SKY_TILE              ; 79 air
  plain_block SKY_TILE              ; 7A air
  plain_block SKY_TILE              ; 7B air
  plain_block SKY_TILE              ; 7C air
  plain_block SKY_TILE              ; 7D air
  plain_block SKY_TILE              ; 7E air
  plain_block SKY_TILE              ; 7F air
  endm

  org $4000
level_blocks:
  level_block_table GROUND_BLOCK
road_level_blocks:
  level_block_table ROAD_GROUND_BLOCK
