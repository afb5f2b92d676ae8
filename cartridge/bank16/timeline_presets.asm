; Timeline steps that set up a closing section: the placing of the actor pair
; 7 and 8, the section's opening with its split lines, start scroll and
; colour palettes, and the two layouts of the areas above and below the main
; area.

PAIR_ROW_LOW equ $90
PAIR_ROW_HIGH equ $40
OPENING_MOVES equ $20
COLOUR_EFFECT_SECTION_PALETTES equ 9

  org $6D3F
; Actor 7 at x D with frame B and actor 8 at x E with frame C on one row;
; the caller takes the next timeline step.
place_actor_pair_row_90:
  ld a, PAIR_ROW_LOW
  jr place_actor_pair_row_a
place_actor_pair_row_40:
  ld a, PAIR_ROW_HIGH
place_actor_pair_row_a:
  ld (w_scene_actor_7), a
  ld (w_scene_actor_8), a
  ld hl, w_scene_actor_7 + 1
  ld (hl), d
  inc hl
  ld (hl), b
  ld hl, w_scene_actor_8 + 1
  ld (hl), e
  inc hl
  ld (hl), c
  xor a
  ld (w_timeline_phase), a
  ret

; A section's opening: the split effect's moves (`OPENING_MOVES` of one line
; each, every frame), the start scroll and palettes, the split at line
; `bottom` with the top line two above, and the section running.
section_opening macro bottom
  ld a, OPENING_MOVES
  ld (w_split_effect_count), a
  ld a, 1
  ld (w_split_effect_speed), a
  ld a, 0
  ld (w_split_effect_shift), a
  ld (w_split_effect_rate), a
  call section_start_scroll
  ld a, bottom
  ld (w_raster_split_bottom), a
  ld (w_raster_split_bottom + 1), a
  ld (rLYC), a
  ld a, bottom - 2
  ld (w_raster_split_top), a
  ld (w_raster_split_top + 1), a
  ld hl, w_split_effect_count
  ld a, (hl)
  ld (w_split_effect_length), a
  ld a, 1
  ld (w_scene_busy), a
  jp next_timeline_step
  endm

section_opening_preset:
  section_opening $30
section_opening_preset_60:
  section_opening $60

; The main area's scroll of this scene and section (the band takes the same
; X), the other areas unscrolled, and this section's background palettes
; queued on the colour model.
section_start_scroll:
  ld a, (w_scene_select)
  dec a
  add a
  add a
  add a
  ld c, a
  ld b, 0
  ld hl, section_start_scrolls
  add hl, bc
  ld a, (w_scene_section)
  add a
  ld c, a
  ld b, 0
  add hl, bc
  ld a, (hl)
  ld (w_raster_main_scy_src), a
  inc hl
  ld a, (hl)
  ld (w_raster_main_scx_src), a
  ld a, (hl)
  ld (w_raster_band_scx), a
  xor a
  ld (w_raster_upper_scy), a
  ld (w_raster_upper_scx), a
  ld (w_raster_lower_scy), a
  ld (w_raster_lower_scx), a
  ld a, COLOUR_EFFECT_SECTION_PALETTES
  ld (w_kqv_effect), a
  call run_colour_effect
  ret

; Per scene 1-6, per section 0-3: the main area's scroll Y, X. The first
; three sections drift X on from here; the last scrolls it to $60 (to 0 in
; scene 4); scene 3's first two sections lower Y from here to below $39 and
; to $C0.
section_start_scrolls:
  db $00, $10, $00, $14, $00, $18, $00, $20
  db $00, $20, $00, $24, $00, $28, $00, $22
  db $48, $30, $D0, $34, $00, $38, $00, $24
  db $00, $40, $00, $44, $00, $48, $00, $40
  db $00, $50, $00, $54, $00, $58, $00, $28
  db $00, $60, $00, $64, $00, $68, $00, $2A

; The areas above and below the main area at scroll Y `scroll_y`, X 0, in
; layout `layout`; the next timeline step.
area_layout macro scroll_y, layout
  ld a, scroll_y
  ld (w_raster_upper_scy), a
  ld (w_raster_lower_scy), a
  xor a
  ld (w_raster_upper_scx), a
  ld (w_raster_lower_scx), a
  ld a, layout
  ld (w_raster_layout), a
  xor a
  ld (w_timeline_phase), a
  jp next_timeline_step
  endm

area_layout_1:
  area_layout $C0, 1
area_layout_2:
  area_layout $10, 2
