; The four per-frame play handlers, one per group of level kinds, and the tail
; they share: pause prologue, player, objects, camera, then with cartridge-RAM
; bank 1 the stream, one block change and the VBlank code, the effects, and the
; checks that start a block chain or the level's end.

OBJECTS_CUT_SHORT equ 2
SHIFT_UP equ 2                ; bits of w_screen_shift_flags
SHIFT_DOWN equ 3
SHIFT_STEP equ 4
LEVEL_KIND_LOCKING equ 1
LEVEL_KIND_FIELD_SCROLL equ 4
LEVEL_KIND_LOCKED equ $33
PLAYER_STATE_LEVEL_END equ $1C
LEVEL_END_FRAMES equ $012C
ATTR_OBP1 equ 4               ; monochrome: OBJ palette bit
ATTR_PALETTE_BIT1 equ 1       ; colour: palette bits 1 and 2
ATTR_PALETTE_BIT2 equ 2
FIXED_SCREEN_EXIT_SOUND equ $9F

; A step of the vertical shift taken: when the last is done its flag BIT goes,
; the objects move again and, in level kind 4, the quake stops and A = the
; screen's scroll Y on whole tiles for the field's. Else on to .shift_camera.
shift_step_done macro bit
  ld a, (w_screen_shift_left)
  sub SHIFT_STEP
  ld (w_screen_shift_left), a
  jr nz, .shift_camera
  ld hl, w_screen_shift_flags
  res bit, (hl)
  xor a
  ld (w_object_halt), a
  ld a, (w_level_kind)
  cp LEVEL_KIND_FIELD_SCROLL
  jr nz, .shift_camera
  xor a
  ld (w_quake_timer), a
  ldh a, (h_scroll_y)
  and $F8
  endm

; Sub-state 0x11, level kinds below 0x10: the view follows the player
; horizontally on one vertical section; a section change shifts it 4 pixels a
; frame; kind 1 locks its screen at w_lock_camera_x.
  org $431E
play_below_10:
  play_frame_prologue
  ld a, (w_screen_shift_flags)
  and a
  jr nz, .shifting
  update_player_probing
.shifting:
  scroll_from_camera
  call rumble_screen
  call update_objects
  call place_player_on_screen
  ld a, (w_screen_shift_flags)
  and a
  jr nz, .no_object_pass
  call run_contact_pass
.no_object_pass:
  call draw_player_unless_off
  ld a, (w_screen_shift_flags)
  and 1 << SHIFT_UP | 1 << SHIFT_DOWN
  jr z, .follow
  xor a
  ld (w_scroll_pending_y), a
  ld a, (w_player_screen_y)
  ld (w_camera_line_y), a
  ld a, (w_screen_shift_flags)
  bit SHIFT_DOWN, a
  jr nz, .shift_down
  ld hl, w_scroll_pending_y
  ld a, (hl)
  sub SHIFT_STEP
  ld (hl), a
  shift_step_done SHIFT_UP
  jr z, .field_at_top
  or $08
.field_at_top:
  ld (w_field_scroll_y), a
  jr .shift_camera
.shift_down:
  ld hl, w_scroll_pending_y
  ld a, (hl)
  add SHIFT_STEP
  ld (hl), a
  shift_step_done SHIFT_DOWN
  or $08
  ld (w_field_scroll_y), a
.shift_camera:
  call follow_camera_y
  jr play_tail
.follow:
  call follow_camera_x
  ld a, (w_level_kind)
  cp LEVEL_KIND_LOCKING
  jr nz, play_tail
; Two byte comparisons, not one of 16 bits.
  ld hl, w_lock_camera_x
  ldh a, (h_camera_x)
  cp (hl)
  jr c, play_tail
  inc hl
  ldh a, (h_camera_x + 1)
  cp (hl)
  jr c, play_tail
  ld a, (w_lock_camera_x)
  ldh (h_camera_x), a
  ld a, (w_lock_camera_x + 1)
  ldh (h_camera_x + 1), a
  ld a, LEVEL_KIND_LOCKED
  ld (w_level_kind), a
  ld a, (w_game_substate)
  and $0F
  or $40
  ld (w_game_substate), a
  ld a, 1
  ld (w_screen_locked), a

; Shared by the four handlers.
play_tail:
  ld a, (w_object_halt)
  cp OBJECTS_CUT_SHORT
  jr nz, .stream
  call end_sprite_frame
  ret
.stream:
  map_sram_bank_1
  call $136D                  ; far call 0B:4000, the background stream
  call apply_block_change
; The VBlank interrupt alone is masked, so that the raster handlers keep time.
  ldh a, (rIE)
  ld (w_saved_ie), a
  res 0, a
  ldh (rIE), a
  call generate_bg_update_code
  ld a, (w_saved_ie)
  ldh (rIE), a
  restore_sram_bank
  call $0FC1                  ; far calls 02:4107 and 24:5400, the effects
  call end_sprite_frame
  ld a, (w_progress_flags)
  and a
  jp z, .playing_on
  bit 7, a
  ret nz
; The level's end, once.
  ld a, 1
  ld (w_level_event), a
  xor a
  ldh (h_player_submode), a
  ld a, (w_progress_flags)
  bit 4, a
  jr nz, .timer_kept
  ld a, low(LEVEL_END_FRAMES)
  ld (w_step_timer), a
  ld a, high(LEVEL_END_FRAMES)
  ld (w_step_timer + 1), a
.timer_kept:
  ld a, (w_progress_flags)
  set 7, a
  ld (w_progress_flags), a
  ld a, PLAYER_STATE_LEVEL_END
  ld (w_player_state), a
  xor a
  ld (w_push_request), a
  ld (w_push_fade), a
  ld (w_push_last), a
  ld (w_alt_tileset_active), a
  ld (w_player_flash_timer), a
  ld a, 1
  ld (w_pause_lock), a
  ld a, (w_progress_flags)
  bit 6, a
  jr nz, .palette_only
  ld a, $18
  ld (w_player_action_timer), a
  ld a, high(ANIM_STAND)
  ld (w_player_anim_table), a
  ld a, low(ANIM_STAND)
  ld (w_player_anim_table + 1), a
  ld a, 1
  ld (w_player_frame), a
  ldh a, (h_kqv_flag)
  and a
  jp nz, .colour_palette
  ld hl, w_player_attr
  res ATTR_OBP1, (hl)
  ret
.colour_palette:
  ld hl, w_player_attr
  res ATTR_PALETTE_BIT2, (hl)
  set ATTR_PALETTE_BIT1, (hl)
  ret
.palette_only:
  ldh a, (h_kqv_flag)
  and a
  jp nz, .other_colour_palette
  ld hl, w_player_attr
  res ATTR_OBP1, (hl)
  ret
.other_colour_palette:
  ld hl, w_player_attr
  res ATTR_PALETTE_BIT1, (hl)
  set ATTR_PALETTE_BIT2, (hl)
  ret
.playing_on:
  call tick_play_time
  ld a, (w_chain_state)
  and a
  ret z
  ld hl, h_camera_y
  ld de, w_chain_saved_camera
  ld b, 4
  call copy_short
  ld a, (w_game_substate)
  add 3
  ld (w_game_substate), a
  ret

; Sub-state 0x21, level kinds 0x10-0x1F: vertical follow only.
  org $44EC
play_vertical:
  play_frame_prologue
  update_player_probing
  scroll_from_camera
  call update_objects
  call place_player_on_screen
  call run_contact_pass
  call draw_player_unless_off
  call follow_camera_y
  jp play_tail

; Sub-state 0x31, level kinds 0x20-0x2F: horizontal and vertical follow.
play_free:
  play_frame_prologue
  update_player_probing
  scroll_from_camera
  call update_objects
  call place_player_on_screen
  call run_contact_pass
  call draw_player_unless_off
  call follow_camera_x
  call follow_camera_y
  jp play_tail

; Sub-state 0x41, level kinds 0x30 and above: a fixed screen that keeps the
; player inside horizontally and is left at the bottom (or the top).
play_fixed_screen:
  play_frame_prologue
  update_player_probing
  scroll_from_camera
  call update_objects
  call place_player_on_screen
; a = screen X + 0x20: below 0x30 too far left, 0xC0 or more too far right.
  ld a, (w_player_screen_x)
  add $20
  cp $30
  jr c, .too_far_left
  cp $C0
  jr c, .inside
  sub $BF
  ld b, a
  call move_player_left
  ld a, $9F
  ld (w_player_screen_x), a
  jr .moved
.too_far_left:
  ld b, a
  ld a, $30
  sub b
  ld b, a
  call move_player_right
  ld a, $10
  ld (w_player_screen_x), a
.moved:
  ld a, (w_player_charge_timer)
  and a
  jr z, .inside
  call turn_player
; b = screen Y + 0x30: 0xD0 or more below the screen, below 0x40 above it.
.inside:
  ld a, (w_player_screen_y)
  add $30
  cp $D0
  jr nc, .left_screen
  cp $40
  jp nc, .object_pass
  ld a, (w_fixed_screen_exit_up)
  and a
  jp z, .object_pass
.left_screen:
  ld a, (w_progress_flags)
  and a
  jp nz, .player_sprite
  ld a, $00
  ldh (h_sfx_request), a
  ld a, FIXED_SCREEN_EXIT_SOUND
  ldh (h_sfx_request + 1), a
  ld a, (w_level_music)
  ld (w_music_request), a
  ld a, (w_level_music + 1)
  ld (w_music_request + 1), a
  xor a
  ld (w_level_kind), a
  ld a, (w_game_substate)
  and $0F
  or $10
  ld (w_game_substate), a
  xor a
  ld (w_scroll_pending_y), a
  ld (w_scroll_pending_x), a
  ld (w_fixed_screen_exit_up), a
.object_pass:
  call run_contact_pass
.player_sprite:
  call draw_player_unless_off
  jp play_tail
