; PLACEHOLDERS of the panels, sprite drawing, animations and loaders of game
; state 16 from 55F6 on: the drawers, animations and loaders return; the
; overlay step ends the game at once once a panel would open; the pause
; check never pauses. The score block write and the fee arithmetic do all
; their work; the menu's VBlank handler is the standard one, which does not
; draw w_bcd_counter6. Tests that depend on them: game_state_16_test.cpp,
; game_state_16_run_test.cpp.

; The score digits' tiles to the map at w_s16_digits_vram while asked for:
; four cells, and the four below them in the same page.
  org $55F6
write_score_block:
  ld a, (w_s16_score_redraw)
  and a
  ret z
  ld a, (w_s16_digits_vram)
  ld h, a
  ld a, (w_s16_digits_vram + 1)
  ld l, a
  ld de, w_s16_score_tiles
  call .four_cells
  ld a, l
  add $20 - 4
  ld l, a
.four_cells:
  ld b, 4
.cell:
  ld a, (de)
  inc de
  ld (hl), a
  inc l
  dec b
  jr nz, .cell
  ret

; PLACEHOLDER: no panel is drawn; a game-over panel ends the game at once.
  org $5631
overlay_step:
  ld a, (w_overlay_step)
  and a
  ret z
  xor a
  ld (w_overlay_step), a
  jp end_game

; PLACEHOLDER: the pause menu never opens.
  org $5721
pause_check:
  ret

; The end of a game: the best score kept, the closing steps next.
  org $57BA
end_game:
  call raise_best_score
  xor a
  ld (w_s16_pause_allowed), a
  ld a, $11
  ld (w_game_substate), a
  ret

; PLACEHOLDER: the STAT handler stays off.
  org $5894
install_play_stat_handler:
  ret

; PLACEHOLDERS: the menu records' animations.
  org $5C49
animate_tally_record_1:
  ret
  org $5C55
animate_menu_record_1:
  ret
  org $5C6C
animate_tally_record_2:
  ret
  org $5C78
animate_menu_record_2:
  ret
  org $5C8F
animate_tally_record_3:
  ret
  org $5CA6
animate_menu_cursor:
  ret

; PLACEHOLDER: the best score is not drawn.
  org $5CE6
draw_best_score:
  ret

; One unit of the fee: w_bcd_counter3 and w_bcd_counter6 - 1, sound D9.
  org $5D7E
take_fee_unit:
  ld bc, $0001
  call subtract_from_level_counter
  call subtract_from_total
  request_effect $D9
  ret

; The rest of the fee at once, without sound.
  org $5D93
take_whole_fee:
  ld a, (w_bcd_counter3)
  ld b, a
  ld a, (w_bcd_counter3 + 1)
  ld c, a
  call subtract_from_level_counter
  jr subtract_from_total

; w_bcd_counter6 - BC (BCD); below zero it becomes 0.
  org $5DA4
subtract_from_total:
  ld hl, w_bcd_counter6 + 2
  ld a, (hl)
  sub c
  daa
  ld (hl-), a
  ld a, (hl)
  sbc b
  daa
  ld (hl-), a
  ld a, (hl)
  sbc 0
  daa
  ld (hl), a
  and $F0
  ret z
  xor a
  ld (hl+), a
  ld (hl+), a
  ld (hl), a
  ret

; PLACEHOLDER: the menu's handler is the standard one.
  org $5DCB
install_menu_vblank_handler:
  jp install_standard_vblank_handler

; PLACEHOLDERS: the play screen's animations and sprite drawing.
  org $5DF8
blink_performer_part_3:
  ret
  org $5DFF
idle_arc_sprite_a:
  ret
  org $5E16
idle_arc_sprite_b:
  ret
  org $5E2D
animate_visitor:
  ret
  org $5E49
draw_s16_menu_record_1:
  ret
  org $5E51
draw_s16_menu_record_2:
  ret
  org $5E59
draw_s16_menu_record_3:
  ret
  org $5E61
draw_s16_menu_record_4:
  ret
  org $5E69
flash_s16_menu_record_5:
  ret
  org $5EB9
draw_performer_parts_1_2:
  ret
  org $5ECA
draw_performer_parts_3_4:
  ret
  org $5EDB
draw_result_figure:
  ret
  org $5EE0
draw_arc_sprite_a:
  ret
  org $5EE5
draw_arc_sprite_b:
  ret
  org $5EEA
draw_visitor:
  ret
  org $5EEF
draw_visitor_mark:
  ret

; PLACEHOLDERS: the play screen's maps.
  org $7639
load_play_screen_panels:
  ret
  org $765C
load_play_screen_map:
  ret
