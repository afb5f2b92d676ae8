; At every level entry and area change, with the LCD off: the reset of the
; previous area's scroll, effect and hold state, and the player put on the
; entry's marker block (bit 7 of a block code, searched in the 16 x 16 blocks
; that the entry names) with the facing, state, box and animation of the
; entry's kind (its object-map code).

MARKER_BIT equ 7
ENTRY_KINDS equ 6
PLAYER_STATE_ENTRY_WALK equ $0B
PLAYER_STATE_ENTRY_LOW equ $17
PLAYER_STATE_ENTRY_ALT equ $80
ANIM_ENTRY_ALT equ $54F9

; The player's hitbox with its top at TOP, the rest the standing box's.
player_hitbox_from_top macro top
  ld hl, w_player_hitbox
  ld (hl), top
  inc l
  ld (hl), BOX_BOTTOM
  inc l
  ld (hl), BOX_LEFT
  inc l
  ld (hl), BOX_RIGHT
  endm

  org $5872
place_player_at_entry:
  ld a, (w_entry_pages)
  swap a
  and $0F
  ldh (h_query_y), a
  xor a
  ldh (h_query_y + 1), a
  ld a, (w_entry_pages)
  and $0F
  ldh (h_query_x), a
  xor a
  ldh (h_query_x + 1), a
  ld hl, h_query_y
  call position_map_address
  ld a, (w_query_sram_bank)
  ldh (h_sram_bank), a
  ld (RAM_BANK), a
; Row by row from the top, each from the left.
  ld c, l
  ld d, 16
.row:
  ld l, c
  ld e, 16
.column:
  bit MARKER_BIT, (hl)
  jr nz, .marker
  inc l
  dec e
  jr nz, .column
  inc h
  dec d
  jr nz, .row
  jp soft_reset
.marker:
  push hl
  call find_cell_bottom_centre
  ldh a, (h_query_y)
  ld (w_player_y), a
  ldh a, (h_query_y + 1)
  ld (w_player_y + 1), a
  ldh a, (h_query_x)
  ld (w_player_x), a
  ldh a, (h_query_x + 1)
  ld (w_player_x + 1), a
  pop hl
  ldh a, (h_kqv_flag)
  and a
  jr z, .attribute
  ld a, PLAYER_ATTR_COLOUR
.attribute:
  ld (w_player_attr), a
  call read_object_map_code
  cp ENTRY_KINDS
  jp nc, soft_reset
  rst $28
  dw .facing_right, .facing_left, .low_right, .low_left, .alternative, .jumping

.facing_right:
  ld a, 1
  jr .walking
.facing_left:
  xor a
.walking:
  ld (w_player_facing), a
  ld a, PLAYER_STATE_ENTRY_WALK
  ld (w_player_state), a
  ld a, 1
  ld (w_player_frame), a
  player_hitbox_from_top BOX_TOP_TALL
  ld a, high(ANIM_STAND)
  ld (w_player_anim_table), a
  ld a, low(ANIM_STAND)
  ld (w_player_anim_table + 1), a
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_charge_timer), a
  ret

.low_right:
  ld a, 1
  ld (w_player_facing), a
  ld a, $17
  jr .low
.low_left:
  xor a
  ld (w_player_facing), a
  ld a, $14
.low:
  ld (w_player_frame), a
  ld a, PLAYER_STATE_ENTRY_LOW
  ld (w_player_state), a
  player_hitbox_from_top BOX_TOP_LOW
  ld a, high(ANIM_TURN)
  ld (w_player_anim_table), a
  ld a, low(ANIM_TURN)
  ld (w_player_anim_table + 1), a
  ret

.jumping:
  xor a
  ld (w_player_charge_timer), a
  call $2925                  ; far call 05:41DC, player action state 2
  ret

.alternative:
  xor a
  ld (w_player_facing), a
  ld (w_player_frame), a
  ld (w_player_anim_counter), a
  ld a, PLAYER_STATE_ENTRY_ALT
  ld (w_player_state), a
  ld a, high(ANIM_ENTRY_ALT)
  ld (w_player_anim_table), a
  ld a, low(ANIM_ENTRY_ALT)
  ld (w_player_anim_table + 1), a
  ldh a, (h_kqv_flag)
  and a
  jr z, .alternative_attribute
  ld a, 4
.alternative_attribute:
  ld (w_player_attr), a
  ld a, 1
  ld (w_tileset_select), a
  ld (w_alt_tileset_active), a
  ret

  org $59A1
reset_entry_state:
  xor a
  ld (w_scroll_pending_y), a
  ld (w_scroll_pending_x), a
  ldh (h_player_submode), a
  ld (w_player_attach), a
  ld (w_on_object), a
  ld (w_bg_update_count), a
  ld (w_player_state_counter), a
  ld (w_object_halt), a
  ld (w_level_event), a
  ld (w_screen_locked), a
  ld (w_player_hold), a
  ld (w_tile_effect), a
  ld (w_fixed_screen_exit_up), a
  ld (w_drop_count), a
  ld (w_player_carried), a
  ld (w_effect_timer), a
  ld (w_scroll_shake_y), a
  ld hl, w_player_attr
  ldh a, (h_kqv_flag)
  and a
  jr nz, .colour
  res ATTR_OBP1, (hl)
  jr .effects
.colour:
  res ATTR_PALETTE_BIT2, (hl)
  set ATTR_PALETTE_BIT1, (hl)
.effects:
  call clear_effect_records
  ret

  org $59EB
clear_effect_records:
  ld hl, w_effect_records
  ld b, $28
  xor a
  call fill_short
  ret
