; The stand-in's level entries: the lists of each level and their records.
; A record: start section (Y high nibble, X low nibble); top and bottom
; section; left and right section; level kind; object set; colour palette set;
; animated-tile delay, and the animated-tile page only when the delay is not 0;
; then the tile-set number, which the set-up reads only when asked for it.

; The entry of a level of the road (1 and 25-29): the square of rows 16-31
; and columns 0-15, whose marker lies in row 29; kind 0, with level 0's object
; set 4 and the palette set PALETTE of the level's look; the area down to
; section 2 and across to the level's right wall (RIGHT, the section past the
; last); no animated tiles.
road_entry macro right, palette
  db $10, $03, right, $00, $04, palette, $00, $03
  endm

  org $7000
entry_list_level_0:
  dw level_0_first_entry, entry_at_area_limits, no_level_entry, no_level_entry
; Level 1 comes back from an area change in its first screen (X section 0, Y
; section 1: entry 10) at its start.
entry_list_level_1:
  dw entry_of_level_1, no_level_entry, no_level_entry, no_level_entry, no_level_entry
  dw no_level_entry, no_level_entry, no_level_entry, no_level_entry, no_level_entry
  dw entry_of_level_1
entry_list_other:
  dw entry_with_anim_tiles, no_level_entry
; Level 2: one entry of each level kind that the level state tells apart.
entry_list_level_2:
  dw entry_of_kind_00, entry_with_anim_tiles, entry_of_kind_02, entry_of_kind_03, entry_of_kind_04
  dw entry_of_kind_05, entry_of_kind_10, entry_of_kind_20, entry_of_kind_30, no_level_entry
; Levels 4-10 start at the entries of level 2's kinds 2-0x30 (level 3 at
; kind 1), since a level's start begins at its first entry.
entry_list_level_4:
  dw entry_of_kind_02, no_level_entry
entry_list_level_5:
  dw entry_of_kind_03, no_level_entry
entry_list_level_6:
  dw entry_of_kind_04, no_level_entry
entry_list_level_7:
  dw entry_of_kind_05, no_level_entry
entry_list_level_8:
  dw entry_of_kind_10, no_level_entry
entry_list_level_9:
  dw entry_of_kind_20, no_level_entry
entry_list_level_10:
  dw entry_of_kind_30, no_level_entry

level_entry_records:
; Level 0's first entry: the square of rows 16-31 and columns 0-15, whose
; marker lies in row 31, with animated tiles (page 2); of kind 0, so that the
; camera follows the player along the whole level instead of locking its
; first screen. Its area is the whole map: sections 0-2 down and 0-9 across
; (right section 10, past the last), so the object scans reach the liftable
; block in section 9.
level_0_first_entry:
  db $10, $03, $0A, $00, $04, $05, $08, $02, $03
; The levels 2-50 start in the square of rows 32-47 and columns 16-31.
entry_with_anim_tiles:
  db $21, $03, $09, $01, $04, $05, $08, $02, $03
; Bottom section 6 and right section 10 lie just past the map's last page and
; object-map column; no animated tiles, so the tile set follows the delay.
entry_at_area_limits:
  db $10, $16, $2A, $02, $01, $02, $00, $07
entry_of_level_1:
  road_entry $06, $02
; The entries of level 2's kinds: the square of the map's marker at row 40,
; the area of pages 0-2 down and 0-8 across, no animated tiles.
entry_of_kind_00:
  db $21, $03, $09, $00, $04, $05, $00, $03
entry_of_kind_02:
  db $21, $03, $09, $02, $04, $05, $00, $03
entry_of_kind_03:
  db $21, $03, $09, $03, $04, $05, $00, $03
entry_of_kind_04:
  db $21, $03, $09, $04, $04, $05, $00, $03
entry_of_kind_05:
  db $21, $03, $09, $05, $04, $05, $00, $03
entry_of_kind_10:
  db $21, $03, $09, $10, $04, $05, $00, $03
entry_of_kind_20:
  db $21, $03, $09, $20, $04, $05, $00, $03
entry_of_kind_30:
  db $21, $03, $09, $30, $04, $05, $00, $03

; Level 11, the encounter's: the start of levels 2-50 in a level of kind 1,
; whose camera locks 0x78 pixels right of where it starts, with the
; encounter's object set $0B; no animated tiles.
entry_list_level_11:
  dw entry_of_encounter_level, no_level_entry
entry_of_encounter_level:
  db $21, $03, $09, $01, $0B, $05, $00, $03

; Level 12, the lifting flyer's arena: as level 11's, with the arena's object
; set $86.
entry_list_level_12:
  dw entry_of_lifting_flyer_level, no_level_entry
entry_of_lifting_flyer_level:
  db $21, $03, $09, $01, $86, $05, $00, $03

; Level 13, the heavy walker's and the level-end trigger's: as level 11's,
; with their object set $0C.
entry_list_level_13:
  dw entry_of_heavy_walker_level, no_level_entry
entry_of_heavy_walker_level:
  db $21, $03, $09, $01, $0C, $05, $00, $03

; Level 14, the group leader's: as level 11's, with its object set $0D.
entry_list_level_14:
  dw entry_of_group_leader_level, no_level_entry
entry_of_group_leader_level:
  db $21, $03, $09, $01, $0D, $05, $00, $03

; Level 15, the closing arenas' of bank 33: as level 11's, with their object
; set $0E.
entry_list_level_15:
  dw entry_of_closing_arena_level, no_level_entry
entry_of_closing_arena_level:
  db $21, $03, $09, $01, $0E, $05, $00, $03

; Level 16, the stager's of bank 34: as level 11's, with its object set $0F.
entry_list_level_16:
  dw entry_of_stager_level, no_level_entry
entry_of_stager_level:
  db $21, $03, $09, $01, $0F, $05, $00, $03

; Level 17, the rising column's of bank 34: as level 11's, with its object
; set $10.
entry_list_level_17:
  dw entry_of_rising_column_level, no_level_entry
entry_of_rising_column_level:
  db $21, $03, $09, $01, $10, $05, $00, $03

; The road's levels 25-29.
entry_list_level_25:
  dw entry_of_level_25, no_level_entry
entry_of_level_25:
  road_entry $06, $00
; Level 26 comes back from its card game's door (row 29, column 64: X
; section 4, Y section 1, 16 pixels above the player) at entry 4 + 10 x 1 =
; 14, whose square holds the marker at row 29, column 68.
entry_list_level_26:
  dw entry_of_level_26, no_level_entry, no_level_entry, no_level_entry, no_level_entry
  dw no_level_entry, no_level_entry, no_level_entry, no_level_entry, no_level_entry
  dw no_level_entry, no_level_entry, no_level_entry, no_level_entry, entry_back_from_the_card_game
entry_of_level_26:
  road_entry $06, $07
entry_back_from_the_card_game:
  db $14, $03, $06, $00, $04, $07, $00, $03
entry_list_level_27:
  dw entry_of_level_27, no_level_entry
entry_of_level_27:
  road_entry $07, $03
entry_list_level_28:
  dw entry_of_level_28, no_level_entry
entry_of_level_28:
  road_entry $06, $06
; Level 29 starts at entry 16 when Down is held in progress mode 2 (its
; alternative entry, 0A:4323): the same start.
entry_list_level_29:
  dw entry_of_level_29, no_level_entry, no_level_entry, no_level_entry, no_level_entry
  dw no_level_entry, no_level_entry, no_level_entry, no_level_entry, no_level_entry
  dw no_level_entry, no_level_entry, no_level_entry, no_level_entry, no_level_entry
  dw no_level_entry, entry_of_level_29
entry_of_level_29:
  road_entry $06, $08
