; The card game's branch of the set-up (game state 4): its VBlank handler,
; the price row, one of four forms (level already won, too few units, the
; demonstration with 999 lent units, a normal round with the cards dealt in
; random order), the figures, the level's picture tiles and the counter.

CARD_SLOTS equ 8
FEW_UNITS  equ $50                      ; a round costs at least 50
CARD_GAME_WON_SUBSTATE equ 14           ; + 1: fade in to the level-won screen

  org $47FF
set_up_card_game_screen:
  call install_card_game_vblank_handler
  xor a
  ld (w_chosen_number), a
  ld (w_hidden_number), a
  ld a, $0F
  ld (w_price_blink_tile), a
  xor a
  ld (w_price_choice), a
  ld a, (w_screen_alt_tiles)
  and a
  jr z, .price_row
  ; The demonstration lends 999 units; its caption figure fades through OBP1.
  ld a, (w_bcd_counter3 + 1)
  ld (w_counter_backup), a
  ld a, (w_bcd_counter3)
  ld (w_counter_backup + 1), a
  ld a, $09
  ld (w_bcd_counter3), a
  ld a, $99
  ld (w_bcd_counter3 + 1), a
  ld hl, w_actor5 + 3
  set 4, (hl)
  xor a
  ld (w_fade_obp1), a
  ldh a, (h_kqv_flag)
  dec a
  jr nz, .price_row
  ldh (rOBP1), a
.price_row:
  ld a, (w_price_choice)
  ld c, a
  add a, a
  add a, a
  add a, a
  add a, a
  add a, c
  add a, c
  add a, c                              ; 19 bytes a row
  ld hl, price_row_patches
  call add_a_to_hl
  call apply_patch_list
  ld a, (w_level_bit1_set)
  and a
  jp z, .counter_test                   ; long form
  ld a, 2
  ld (w_screen_alt_tiles), a
  ld (w_screen_activity), a
  ld a, $1F                             ; no price marked
  ld ($984E), a
  ld bc, $0000
  call set_card_actor3_state
  xor a
  ld (w_reveal_index), a
  ld a, CARD_GAME_WON_SUBSTATE
  ld (w_game_substate), a
  jp .figures_placed                    ; long form
.counter_test:
  ld a, (w_bcd_counter3)
  and a
  jp nz, .deal                          ; long form
  ld a, (w_bcd_counter3 + 1)
  cp FEW_UNITS
  jr nc, .deal
  ld a, 3
  ld (w_screen_activity), a
  ld bc, $0000
  call set_actor1_state
  xor a
  ld (w_reveal_index), a
  ld a, $74
  ld (w_actor2), a
  ld a, $58
  ld (w_actor2 + 1), a
  jp .figures_placed                    ; long form
.deal:
  ld a, 1
  ld (w_screen_activity), a
  ld a, CARD_SLOTS
  ld (w_reveal_index), a
  ld hl, w_reveal_order
  call build_permutation
  ld hl, w_card_faces
  call number_eight_bytes
  ld hl, w_card_order
  call build_permutation
  ld bc, $0300
  call set_actor1_state
  ld a, (w_screen_alt_tiles)
  and a
  jr z, .dealer
  xor a                                 ; the demonstration deals its own
  ld (w_reveal_index), a
.dealer:
  ld a, $6C
  ld (w_actor2), a
  ld a, $58
  ld (w_actor2 + 1), a
  ld bc, $0000
  call set_card_actor3_state
  xor a
  ld (w_actor3), a
  ld a, $58
  ld (w_actor3 + 1), a
.figures_placed:
  ld a, $FF
  ld (w_price_blink_mode), a
  ld bc, $0000
  call set_card_actor2_state
  ld hl, card_game_frame_patch
  call apply_patch_list
  ld a, (w_screen_alt_tiles)
  cp 1
  call nz, load_level_tiles
  ld bc, $9842
  call draw_level_counter
  ldh a, (h_xqv_flag)
  and a
  jp z, .colour_effect                  ; long form
  ld a, (w_screen_alt_tiles)
  and a
  jp nz, .xqv_demonstration             ; long form
  ld a, 8
  call xqv_packet
  jp .colour_effect                     ; long form
.xqv_demonstration:
  ld a, $1C
  call xqv_packet
.colour_effect:
  ld a, 3
  ld (w_kqv_effect), a
  call run_colour_effect
  counter_screen_song
  music_tracks_command
  ld bc, $9842
  call draw_level_counter
  counter_screen_lcd_on
