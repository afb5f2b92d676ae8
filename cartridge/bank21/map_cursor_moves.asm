; The level-selection map's cursor moves: one routine for each of the 52 map
; sites (levels 0-50 and entry 51, the way out to game state 16), chosen by
; w_level through the table behind the rst at 6B56. A routine tries the
; directions its site lists, in their order, and the first one pressed
; decides: the neighbour's values when it is open (sound C6), else the
; refusal (sound 03) with nothing else changed. With none of them pressed the
; site's own values are written again, which places the cursor and the view.

LEVEL_BITS_LAST_BIT equ 7
PAD_RIGHT_BIT equ 4
PAD_LEFT_BIT equ 5
PAD_UP_BIT equ 6
PAD_DOWN_BIT equ 7

; Sound effect NUMBER requested.
map_sound macro number
  xor a
  ldh (h_sfx_request), a
  ld a, number
  ldh (h_sfx_request + 1), a
  endm

; The move to LEVEL when the level is open; else the refusal stands.
map_move_check macro level
  ld a, level
  call level_is_open
  ret c
  endm

; The level, its stage code (the level plus one in BCD), the map's display
; setting and view, and the cursor's place. The upper half of the map (views
; below 100) shows the tile map at 9800 with the window below it from line WY;
; the lower half shows the map at 9C00 and leaves WY as it is.
map_site_setting macro level, stage, lcdc
  ld a, level
  ld (w_level), a
  ld a, stage
  ld (w_stage_code), a
  ld a, lcdc
  ld (w_lcdc_value), a
  endm

map_site_cursor macro y, x
  ld a, y
  ld (w_scene_sprites + 1), a
  ld a, x
  ld (w_scene_sprites + 3), a
  ret
  endm

; A site at view 0.
map_values_at_top macro level, stage, y, x
  map_site_setting level, stage, $E7
  xor a
  ldh (h_scroll_y_high), a
  ldh (h_scroll_y), a
  ld a, $90
  ld (w_wy_value), a
  map_site_cursor y, x
  endm

; A site at a view of 1-FF, with the window line WY.
map_values_upper macro level, stage, view, wy, y, x
  map_site_setting level, stage, $E7
  xor a
  ldh (h_scroll_y_high), a
  ld a, view
  ldh (h_scroll_y), a
  ld a, wy
  ld (w_wy_value), a
  map_site_cursor y, x
  endm

; A site at a view of 100 + VIEW.
map_values_lower macro level, stage, view, y, x
  map_site_setting level, stage, $CF
  ld a, 1
  ldh (h_scroll_y_high), a
  ld a, view
  ldh (h_scroll_y), a
  map_site_cursor y, x
  endm

; Whether the level in A is open in w_level_bits3: carry clear and the move
; sound, or carry set and the refusal sound. The bit is found by a chain of
; tests, one for each bit number.
  org $6580
level_is_open:
  ld hl, w_level_bits3
  ld c, a
  srl a
  srl a
  srl a
  ld e, a
  ld d, 0
  add hl, de
  ld a, c
  and LEVEL_BITS_LAST_BIT
  jr .bit_0                     ; over room the chain's fixed bytes below leave
  ds 8, 0
.bit_0:
  cp 0
  jr nz, .bit_1
  bit 0, (hl)
  jr .tested
.bit_1:
  cp 1
  jr nz, .bit_2
  bit 1, (hl)
  jr .tested
.bit_2:
  cp 2
  jr nz, .bit_3
  bit 2, (hl)
  jr .tested
.bit_3:
  cp 3
  jr nz, .bit_4
  bit 3, (hl)
  jr .tested
.bit_4:
  cp 4
  jr nz, .bit_5
  bit 4, (hl)
  jr .tested
.bit_5:
  cp 5
  jr nz, .bit_6
  bit 5, (hl)
  jr .tested
.bit_6:
  cp 6
  jr nz, .bit_7
  bit 6, (hl)
  jr .tested
.bit_7:
  bit 7, (hl)
.tested:
  jr nz, .open
  map_sound SFX_BUMP
  scf
  ret
.open:
  map_sound SFX_MENU_MOVE
  ret

; The routines of levels 0-51.
  org $6B57
level_cursor_routines:
  dw map_cursor_level_0, map_cursor_level_1, map_cursor_level_2, map_cursor_level_3
  dw map_cursor_level_4, map_cursor_level_5, map_cursor_level_6, map_cursor_level_7
  dw map_cursor_level_8, map_cursor_level_9, map_cursor_level_10, map_cursor_level_11
  dw map_cursor_level_12, map_cursor_level_13, map_cursor_level_14, map_cursor_level_15
  dw map_cursor_level_16, map_cursor_level_17, map_cursor_level_18, map_cursor_level_19
  dw map_cursor_level_20, map_cursor_level_21, map_cursor_level_22, map_cursor_level_23
  dw map_cursor_level_24, map_cursor_level_25, map_cursor_level_26, map_cursor_level_27
  dw map_cursor_level_28, map_cursor_level_29, map_cursor_level_30, map_cursor_level_31
  dw map_cursor_level_32, map_cursor_level_33, map_cursor_level_34, map_cursor_level_35
  dw map_cursor_level_36, map_cursor_level_37, map_cursor_level_38, map_cursor_level_39
  dw map_cursor_level_40, map_cursor_level_41, map_cursor_level_42, map_cursor_level_43
  dw map_cursor_level_44, map_cursor_level_45, map_cursor_level_46, map_cursor_level_47
  dw map_cursor_level_48, map_cursor_level_49, map_cursor_level_50, map_cursor_level_51

; Level 0: Down to 1, Right to 25.
map_cursor_level_0:
  ld a, (w_joy_pressed)
  bit PAD_DOWN_BIT, a
  jr nz, map_cursor_to_1
  bit PAD_RIGHT_BIT, a
  jp nz, map_cursor_to_25
  jr map_cursor_values_0
map_cursor_to_0:
  map_move_check 0
map_cursor_values_0:
  map_values_at_top 0, $01, $20, $48

; Level 1: Up to 0, Down to 2.
map_cursor_level_1:
  ld a, (w_joy_pressed)
  bit PAD_UP_BIT, a
  jr nz, map_cursor_to_0
  bit PAD_DOWN_BIT, a
  jr nz, map_cursor_to_2
  jr map_cursor_values_1
map_cursor_to_1:
  map_move_check 1
map_cursor_values_1:
  map_values_at_top 1, $02, $38, $48

; Level 2: Up to 1, Down to 3.
map_cursor_level_2:
  ld a, (w_joy_pressed)
  bit PAD_UP_BIT, a
  jr nz, map_cursor_to_1
  bit PAD_DOWN_BIT, a
  jr nz, map_cursor_to_3
  jr map_cursor_values_2
map_cursor_to_2:
  map_move_check 2
map_cursor_values_2:
  map_values_at_top 2, $03, $50, $48

; Level 3: Up to 2, Down to 4.
map_cursor_level_3:
  ld a, (w_joy_pressed)
  bit PAD_UP_BIT, a
  jr nz, map_cursor_to_2
  bit PAD_DOWN_BIT, a
  jr nz, map_cursor_to_4
  jr map_cursor_values_3
map_cursor_to_3:
  map_move_check 3
map_cursor_values_3:
  map_values_upper 3, $04, $18, $90, $68, $48

; Level 4: Up to 3, Right to 5, Left to 30.
map_cursor_level_4:
  ld a, (w_joy_pressed)
  bit PAD_UP_BIT, a
  jr nz, map_cursor_to_3
  bit PAD_RIGHT_BIT, a
  jr nz, map_cursor_to_5
  bit PAD_LEFT_BIT, a
  jp nz, map_cursor_to_30
  jr map_cursor_values_4
map_cursor_to_4:
  map_move_check 4
map_cursor_values_4:
  map_values_upper 4, $05, $30, $90, $80, $48

; Level 5: Left to 4, Up to 4, Down to 6.
map_cursor_level_5:
  ld a, (w_joy_pressed)
  bit PAD_LEFT_BIT, a
  jr nz, map_cursor_to_4
  bit PAD_UP_BIT, a
  jr nz, map_cursor_to_4
  bit PAD_DOWN_BIT, a
  jr nz, map_cursor_to_6
  jr map_cursor_values_5
map_cursor_to_5:
  map_move_check 5
map_cursor_values_5:
  map_values_upper 5, $06, $30, $90, $80, $60

; Level 6: Up to 5, Down to 7.
map_cursor_level_6:
  ld a, (w_joy_pressed)
  bit PAD_UP_BIT, a
  jr nz, map_cursor_to_5
  bit PAD_DOWN_BIT, a
  jr nz, map_cursor_to_7
  jr map_cursor_values_6
map_cursor_to_6:
  map_move_check 6
map_cursor_values_6:
  map_values_upper 6, $07, $48, $90, $98, $60

; Level 7: Up to 6, Down to 8.
map_cursor_level_7:
  ld a, (w_joy_pressed)
  bit PAD_UP_BIT, a
  jr nz, map_cursor_to_6
  bit PAD_DOWN_BIT, a
  jr nz, map_cursor_to_8
  jr map_cursor_values_7
map_cursor_to_7:
  map_move_check 7
map_cursor_values_7:
  map_values_upper 7, $08, $60, $90, $B0, $60

; Level 8: Up to 7, Left to 9, Down to 35.
map_cursor_level_8:
  ld a, (w_joy_pressed)
  bit PAD_UP_BIT, a
  jr nz, map_cursor_to_7
  bit PAD_LEFT_BIT, a
  jr nz, map_cursor_to_9
  bit PAD_DOWN_BIT, a
  jp nz, map_cursor_to_35
  jr map_cursor_values_8
map_cursor_to_8:
  map_move_check 8
map_cursor_values_8:
  map_values_upper 8, $09, $78, $88, $C8, $60

; Level 9: Right to 8, Up to 8, Down to 10.
map_cursor_level_9:
  ld a, (w_joy_pressed)
  bit PAD_RIGHT_BIT, a
  jr nz, map_cursor_to_8
  bit PAD_UP_BIT, a
  jr nz, map_cursor_to_8
  bit PAD_DOWN_BIT, a
  jr nz, map_cursor_to_10
  jr map_cursor_values_9
map_cursor_to_9:
  map_move_check 9
map_cursor_values_9:
  map_values_upper 9, $10, $78, $88, $C8, $48

; Level 10: Up to 9, Down to 11, Left to 34.
map_cursor_level_10:
  ld a, (w_joy_pressed)
  bit PAD_UP_BIT, a
  jr nz, map_cursor_to_9
  bit PAD_DOWN_BIT, a
  jr nz, map_cursor_to_11
  bit PAD_LEFT_BIT, a
  jp nz, map_cursor_to_34
  jr map_cursor_values_10
map_cursor_to_10:
  map_move_check 10
map_cursor_values_10:
  map_values_upper 10, $11, $90, $70, $E0, $48

; Level 11: Up to 10, Down to 12.
map_cursor_level_11:
  ld a, (w_joy_pressed)
  bit PAD_UP_BIT, a
  jr nz, map_cursor_to_10
  bit PAD_DOWN_BIT, a
  jr nz, map_cursor_to_12
  jr map_cursor_values_11
map_cursor_to_11:
  map_move_check 11
map_cursor_values_11:
  map_values_upper 11, $12, $A8, $58, $F8, $48

; Level 12: Up to 11, Left to 13, Down to 13.
map_cursor_level_12:
  ld a, (w_joy_pressed)
  bit PAD_UP_BIT, a
  jr nz, map_cursor_to_11
  bit PAD_LEFT_BIT, a
  jr nz, map_cursor_to_13
  bit PAD_DOWN_BIT, a
  jr nz, map_cursor_to_13
  jr map_cursor_values_12
map_cursor_to_12:
  map_move_check 12
map_cursor_values_12:
  map_values_upper 12, $13, $C0, $40, $10, $48

; Level 13: Right to 12, Up to 12, Down to 14.
map_cursor_level_13:
  ld a, (w_joy_pressed)
  bit PAD_RIGHT_BIT, a
  jr nz, map_cursor_to_12
  bit PAD_UP_BIT, a
  jr nz, map_cursor_to_12
  bit PAD_DOWN_BIT, a
  jr nz, map_cursor_to_14
  jr map_cursor_values_13
map_cursor_to_13:
  map_move_check 13
map_cursor_values_13:
  map_values_upper 13, $14, $C0, $40, $10, $30

; Level 14: Up to 13, Down to 15.
map_cursor_level_14:
  ld a, (w_joy_pressed)
  bit PAD_UP_BIT, a
  jr nz, map_cursor_to_13
  bit PAD_DOWN_BIT, a
  jr nz, map_cursor_to_15
  jr map_cursor_values_14
map_cursor_to_14:
  map_move_check 14
map_cursor_values_14:
  map_values_upper 14, $15, $D8, $28, $28, $30

; Level 15: Left to 14, Down to 16, Right to 38.
map_cursor_level_15:
  ld a, (w_joy_pressed)
  bit PAD_LEFT_BIT, a
  jr nz, map_cursor_to_14
  bit PAD_DOWN_BIT, a
  jr nz, map_cursor_to_16
  bit PAD_RIGHT_BIT, a
  jp nz, map_cursor_to_38
  jr map_cursor_values_15
map_cursor_to_15:
  map_move_check 15
map_cursor_values_15:
  map_values_upper 15, $16, $F0, $10, $40, $48

; Level 16: Up to 15, Right to 17, Down to 17.
map_cursor_level_16:
  ld a, (w_joy_pressed)
  bit PAD_UP_BIT, a
  jr nz, map_cursor_to_15
  bit PAD_RIGHT_BIT, a
  jr nz, map_cursor_to_17
  bit PAD_DOWN_BIT, a
  jr nz, map_cursor_to_17
  jr map_cursor_values_16
map_cursor_to_16:
  map_move_check 16
map_cursor_values_16:
  map_values_lower 16, $17, $08, $58, $48

; Level 17: Left to 16, Up to 16, Down to 18.
map_cursor_level_17:
  ld a, (w_joy_pressed)
  bit PAD_LEFT_BIT, a
  jr nz, map_cursor_to_16
  bit PAD_UP_BIT, a
  jr nz, map_cursor_to_16
  bit PAD_DOWN_BIT, a
  jr nz, map_cursor_to_18
  jr map_cursor_values_17
map_cursor_to_17:
  map_move_check 17
map_cursor_values_17:
  map_values_lower 17, $18, $08, $58, $60

; Level 18: Up to 17, Down to 19, Right to 45.
map_cursor_level_18:
  ld a, (w_joy_pressed)
  bit PAD_UP_BIT, a
  jr nz, map_cursor_to_17
  bit PAD_DOWN_BIT, a
  jr nz, map_cursor_to_19
  bit PAD_RIGHT_BIT, a
  jp nz, map_cursor_to_45
  jr map_cursor_values_18
map_cursor_to_18:
  map_move_check 18
map_cursor_values_18:
  map_values_lower 18, $19, $20, $70, $60

; Level 19: Up to 18, Down to 20, Left to 40.
map_cursor_level_19:
  ld a, (w_joy_pressed)
  bit PAD_UP_BIT, a
  jr nz, map_cursor_to_18
  bit PAD_DOWN_BIT, a
  jr nz, map_cursor_to_20
  bit PAD_LEFT_BIT, a
  jp nz, map_cursor_to_40
  jr map_cursor_values_19
map_cursor_to_19:
  map_move_check 19
map_cursor_values_19:
  map_values_lower 19, $20, $38, $88, $60

; Level 20: Up to 19, Down to 21.
map_cursor_level_20:
  ld a, (w_joy_pressed)
  bit PAD_UP_BIT, a
  jp nz, map_cursor_to_19            ; long form
  bit PAD_DOWN_BIT, a
  jp nz, map_cursor_to_21            ; long form
  jr map_cursor_values_20
map_cursor_to_20:
  map_move_check 20
map_cursor_values_20:
  map_values_lower 20, $21, $50, $A0, $60

; Level 21: Up to 20, Left to 22, Down to 22.
map_cursor_level_21:
  ld a, (w_joy_pressed)
  bit PAD_UP_BIT, a
  jp nz, map_cursor_to_20            ; long form
  bit PAD_LEFT_BIT, a
  jr nz, map_cursor_to_22
  bit PAD_DOWN_BIT, a
  jr nz, map_cursor_to_22
  jr map_cursor_values_21
map_cursor_to_21:
  map_move_check 21
map_cursor_values_21:
  map_values_lower 21, $22, $68, $B8, $60

; Level 22: Right to 21, Up to 21, Down to 23.
map_cursor_level_22:
  ld a, (w_joy_pressed)
  bit PAD_RIGHT_BIT, a
  jr nz, map_cursor_to_21
  bit PAD_UP_BIT, a
  jr nz, map_cursor_to_21
  bit PAD_DOWN_BIT, a
  jr nz, map_cursor_to_23
  jr map_cursor_values_22
map_cursor_to_22:
  map_move_check 22
map_cursor_values_22:
  map_values_lower 22, $23, $68, $B8, $48

; Level 23: Up to 22, Down to 24.
map_cursor_level_23:
  ld a, (w_joy_pressed)
  bit PAD_UP_BIT, a
  jr nz, map_cursor_to_22
  bit PAD_DOWN_BIT, a
  jr nz, map_cursor_to_24
  jr map_cursor_values_23
map_cursor_to_23:
  map_move_check 23
map_cursor_values_23:
  map_values_lower 23, $24, $70, $D0, $48

; Level 24: Up to 23, Right to 50, Left to entry 51.
map_cursor_level_24:
  ld a, (w_joy_pressed)
  bit PAD_UP_BIT, a
  jr nz, map_cursor_to_23
  bit PAD_RIGHT_BIT, a
  jp nz, map_cursor_to_50
  bit PAD_LEFT_BIT, a
  jp nz, map_cursor_to_51
  jr map_cursor_values_24
map_cursor_to_24:
  map_move_check 24
map_cursor_values_24:
  map_values_lower 24, $25, $70, $E8, $48

; Level 25: Left to 0, Up to 0, Right to 26.
map_cursor_level_25:
  ld a, (w_joy_pressed)
  bit PAD_LEFT_BIT, a
  jp nz, map_cursor_to_0
  bit PAD_UP_BIT, a
  jp nz, map_cursor_to_0
  bit PAD_RIGHT_BIT, a
  jr nz, map_cursor_to_26
  jr map_cursor_values_25
map_cursor_to_25:
  map_move_check 25
map_cursor_values_25:
  map_values_at_top 25, $26, $20, $60

; Level 26: Left to 25, Up to 25, Right to 27.
map_cursor_level_26:
  ld a, (w_joy_pressed)
  bit PAD_LEFT_BIT, a
  jr nz, map_cursor_to_25
  bit PAD_UP_BIT, a
  jr nz, map_cursor_to_25
  bit PAD_RIGHT_BIT, a
  jr nz, map_cursor_to_27
  jr map_cursor_values_26
map_cursor_to_26:
  map_move_check 26
map_cursor_values_26:
  map_values_at_top 26, $27, $20, $78

; Level 27: Left to 26, Up to 26, Down to 28, Right to 28.
map_cursor_level_27:
  ld a, (w_joy_pressed)
  bit PAD_LEFT_BIT, a
  jr nz, map_cursor_to_26
  bit PAD_UP_BIT, a
  jr nz, map_cursor_to_26
  bit PAD_DOWN_BIT, a
  jr nz, map_cursor_to_28
  bit PAD_RIGHT_BIT, a
  jr nz, map_cursor_to_28
  jr map_cursor_values_27
map_cursor_to_27:
  map_move_check 27
map_cursor_values_27:
  map_values_at_top 27, $28, $20, $90

; Level 28: Up to 27, Down to 29, Right to 29.
map_cursor_level_28:
  ld a, (w_joy_pressed)
  bit PAD_UP_BIT, a
  jr nz, map_cursor_to_27
  bit PAD_DOWN_BIT, a
  jr nz, map_cursor_to_29
  bit PAD_RIGHT_BIT, a
  jr nz, map_cursor_to_29
  jr map_cursor_values_28
map_cursor_to_28:
  map_move_check 28
map_cursor_values_28:
  map_values_at_top 28, $29, $38, $90

; Level 29: Up to 28.
map_cursor_level_29:
  ld a, (w_joy_pressed)
  bit PAD_UP_BIT, a
  jp nz, map_cursor_to_28            ; long form
  jr map_cursor_values_29
map_cursor_to_29:
  map_move_check 29
map_cursor_values_29:
  map_values_at_top 29, $30, $50, $90

; Level 30: Right to 4, Up to 4, Left to 31.
map_cursor_level_30:
  ld a, (w_joy_pressed)
  bit PAD_RIGHT_BIT, a
  jp nz, map_cursor_to_4
  bit PAD_UP_BIT, a
  jp nz, map_cursor_to_4
  bit PAD_LEFT_BIT, a
  jr nz, map_cursor_to_31
  jr map_cursor_values_30
map_cursor_to_30:
  map_move_check 30
map_cursor_values_30:
  map_values_upper 30, $31, $30, $90, $80, $30

; Level 31: Right to 30, Up to 30, Down to 32.
map_cursor_level_31:
  ld a, (w_joy_pressed)
  bit PAD_RIGHT_BIT, a
  jr nz, map_cursor_to_30
  bit PAD_UP_BIT, a
  jr nz, map_cursor_to_30
  bit PAD_DOWN_BIT, a
  jr nz, map_cursor_to_32
  jr map_cursor_values_31
map_cursor_to_31:
  map_move_check 31
map_cursor_values_31:
  map_values_upper 31, $32, $30, $90, $80, $18

; Level 32: Up to 31, Down to 33.
map_cursor_level_32:
  ld a, (w_joy_pressed)
  bit PAD_UP_BIT, a
  jp nz, map_cursor_to_31            ; long form
  bit PAD_DOWN_BIT, a
  jr nz, map_cursor_to_33
  jr map_cursor_values_32
map_cursor_to_32:
  map_move_check 32
map_cursor_values_32:
  map_values_upper 32, $33, $48, $90, $98, $18

; Level 33: Up to 32, Down to 34.
map_cursor_level_33:
  ld a, (w_joy_pressed)
  bit PAD_UP_BIT, a
  jp nz, map_cursor_to_32            ; long form
  bit PAD_DOWN_BIT, a
  jr nz, map_cursor_to_34
  jr map_cursor_values_33
map_cursor_to_33:
  map_move_check 33
map_cursor_values_33:
  map_values_upper 33, $34, $60, $90, $B0, $18

; Level 34: Up to 33, Down to 10.
map_cursor_level_34:
  ld a, (w_joy_pressed)
  bit PAD_UP_BIT, a
  jr nz, map_cursor_to_33
  bit PAD_DOWN_BIT, a
  jp nz, map_cursor_to_10
  jr map_cursor_values_34
map_cursor_to_34:
  map_move_check 34
map_cursor_values_34:
  map_values_upper 34, $35, $78, $88, $C8, $18

; Level 35: Up to 8, Down to 36.
map_cursor_level_35:
  ld a, (w_joy_pressed)
  bit PAD_UP_BIT, a
  jp nz, map_cursor_to_8
  bit PAD_DOWN_BIT, a
  jr nz, map_cursor_to_36
  jr map_cursor_values_35
map_cursor_to_35:
  map_move_check 35
map_cursor_values_35:
  map_values_upper 35, $36, $90, $70, $E0, $60

; Level 36: Up to 35, Down to 37.
map_cursor_level_36:
  ld a, (w_joy_pressed)
  bit PAD_UP_BIT, a
  jr nz, map_cursor_to_35
  bit PAD_DOWN_BIT, a
  jr nz, map_cursor_to_37
  jr map_cursor_values_36
map_cursor_to_36:
  map_move_check 36
map_cursor_values_36:
  map_values_upper 36, $37, $A8, $58, $F8, $60

; Level 37: Up to 36, Down to 38.
map_cursor_level_37:
  ld a, (w_joy_pressed)
  bit PAD_UP_BIT, a
  jr nz, map_cursor_to_36
  bit PAD_DOWN_BIT, a
  jr nz, map_cursor_to_38
  jr map_cursor_values_37
map_cursor_to_37:
  map_move_check 37
map_cursor_values_37:
  map_values_upper 37, $38, $C0, $40, $10, $60

; Level 38: Up to 37, Down to 15, Right to 39.
map_cursor_level_38:
  ld a, (w_joy_pressed)
  bit PAD_UP_BIT, a
  jr nz, map_cursor_to_37
  bit PAD_DOWN_BIT, a
  jp nz, map_cursor_to_15
  bit PAD_RIGHT_BIT, a
  jr nz, map_cursor_to_39
  jr map_cursor_values_38
map_cursor_to_38:
  map_move_check 38
map_cursor_values_38:
  map_values_upper 38, $39, $D8, $28, $28, $60

; Level 39: Left to 38.
map_cursor_level_39:
  ld a, (w_joy_pressed)
  bit PAD_LEFT_BIT, a
  jr nz, map_cursor_to_38
  jr map_cursor_values_39
map_cursor_to_39:
  map_move_check 39
map_cursor_values_39:
  map_values_upper 39, $40, $D8, $28, $28, $78

; Level 40: Right to 19, Up to 19, Left to 41.
map_cursor_level_40:
  ld a, (w_joy_pressed)
  bit PAD_RIGHT_BIT, a
  jp nz, map_cursor_to_19
  bit PAD_UP_BIT, a
  jp nz, map_cursor_to_19
  bit PAD_LEFT_BIT, a
  jr nz, map_cursor_to_41
  jr map_cursor_values_40
map_cursor_to_40:
  map_move_check 40
map_cursor_values_40:
  map_values_lower 40, $41, $38, $88, $48

; Level 41: Right to 40, Up to 40, Left to 42.
map_cursor_level_41:
  ld a, (w_joy_pressed)
  bit PAD_RIGHT_BIT, a
  jr nz, map_cursor_to_40
  bit PAD_UP_BIT, a
  jr nz, map_cursor_to_40
  bit PAD_LEFT_BIT, a
  jr nz, map_cursor_to_42
  jr map_cursor_values_41
map_cursor_to_41:
  map_move_check 41
map_cursor_values_41:
  map_values_lower 41, $42, $38, $88, $30

; Level 42: Right to 41, Up to 41, Down to 43, Left to 43.
map_cursor_level_42:
  ld a, (w_joy_pressed)
  bit PAD_RIGHT_BIT, a
  jr nz, map_cursor_to_41
  bit PAD_UP_BIT, a
  jr nz, map_cursor_to_41
  bit PAD_DOWN_BIT, a
  jr nz, map_cursor_to_43
  bit PAD_LEFT_BIT, a
  jr nz, map_cursor_to_43
  jr map_cursor_values_42
map_cursor_to_42:
  map_move_check 42
map_cursor_values_42:
  map_values_lower 42, $43, $38, $88, $18

; Level 43: Up to 42, Down to 44, Left to 44.
map_cursor_level_43:
  ld a, (w_joy_pressed)
  bit PAD_UP_BIT, a
  jr nz, map_cursor_to_42
  bit PAD_DOWN_BIT, a
  jr nz, map_cursor_to_44
  bit PAD_LEFT_BIT, a
  jr nz, map_cursor_to_44
  jr map_cursor_values_43
map_cursor_to_43:
  map_move_check 43
map_cursor_values_43:
  map_values_lower 43, $44, $50, $A0, $18

; Level 44: Up to 43.
map_cursor_level_44:
  ld a, (w_joy_pressed)
  bit PAD_UP_BIT, a
  jr nz, map_cursor_to_43
  jr map_cursor_values_44
map_cursor_to_44:
  map_move_check 44
map_cursor_values_44:
  map_values_lower 44, $45, $68, $B8, $18

; Level 45: Left to 18, Up to 18, Right to 46.
map_cursor_level_45:
  ld a, (w_joy_pressed)
  bit PAD_LEFT_BIT, a
  jp nz, map_cursor_to_18
  bit PAD_UP_BIT, a
  jp nz, map_cursor_to_18
  bit PAD_RIGHT_BIT, a
  jr nz, map_cursor_to_46
  jr map_cursor_values_45
map_cursor_to_45:
  map_move_check 45
map_cursor_values_45:
  map_values_lower 45, $46, $20, $70, $78

; Level 46: Left to 45, Up to 45, Down to 47, Right to 47.
map_cursor_level_46:
  ld a, (w_joy_pressed)
  bit PAD_LEFT_BIT, a
  jr nz, map_cursor_to_45
  bit PAD_UP_BIT, a
  jr nz, map_cursor_to_45
  bit PAD_DOWN_BIT, a
  jr nz, map_cursor_to_47
  bit PAD_RIGHT_BIT, a
  jr nz, map_cursor_to_47
  jr map_cursor_values_46
map_cursor_to_46:
  map_move_check 46
map_cursor_values_46:
  map_values_lower 46, $47, $20, $70, $90

; Level 47: Up to 46, Down to 48, Right to 48.
map_cursor_level_47:
  ld a, (w_joy_pressed)
  bit PAD_UP_BIT, a
  jr nz, map_cursor_to_46
  bit PAD_DOWN_BIT, a
  jr nz, map_cursor_to_48
  bit PAD_RIGHT_BIT, a
  jr nz, map_cursor_to_48
  jr map_cursor_values_47
map_cursor_to_47:
  map_move_check 47
map_cursor_values_47:
  map_values_lower 47, $48, $38, $88, $90

; Level 48: Up to 47, Down to 49, Right to 49.
map_cursor_level_48:
  ld a, (w_joy_pressed)
  bit PAD_UP_BIT, a
  jr nz, map_cursor_to_47
  bit PAD_DOWN_BIT, a
  jr nz, map_cursor_to_49
  bit PAD_RIGHT_BIT, a
  jr nz, map_cursor_to_49
  jr map_cursor_values_48
map_cursor_to_48:
  map_move_check 48
map_cursor_values_48:
  map_values_lower 48, $49, $50, $A0, $90

; Level 49: Up to 48.
map_cursor_level_49:
  ld a, (w_joy_pressed)
  bit PAD_UP_BIT, a
  jr nz, map_cursor_to_48
  jr map_cursor_values_49
map_cursor_to_49:
  map_move_check 49
map_cursor_values_49:
  map_values_lower 49, $50, $68, $B8, $90

; Level 50: Left to 24.
map_cursor_level_50:
  ld a, (w_joy_pressed)
  bit PAD_LEFT_BIT, a
  jp nz, map_cursor_to_24
  jr map_cursor_values_50
map_cursor_to_50:
  map_move_check 50
map_cursor_values_50:
  map_values_lower 50, $51, $70, $E8, $90

; Entry 51, the way out to game state 16: Right to 24.
map_cursor_level_51:
  ld a, (w_joy_pressed)
  bit PAD_RIGHT_BIT, a
  jp nz, map_cursor_to_24
  jr map_cursor_values_51
map_cursor_to_51:
  ld a, (w_progress_mode)
  cp PROGRESS_MODE_COMPLETE
  jr z, .granted
  map_sound SFX_BUMP
  ret
.granted:
  map_sound SFX_MENU_MOVE
  jr map_cursor_values_51
map_cursor_values_51:
  map_values_lower 51, $52, $70, $E3, $26
