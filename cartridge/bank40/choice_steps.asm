; The run steps of game state 9's scenes, once a frame: scene 0 waits and then
; takes A; the two choices wait, then move the cursor with Up and Down, take A
; and draw the blinking cursor; the second choice's upper option erases all of
; the cartridge RAM and restarts the game; the closing screen does nothing, and
; the soft reset stays locked there: the way out is the power switch.

STATE9_CURSOR_SELECTED equ STATE9_CURSOR_RECORD + 6   ; 1 the upper option, 0 the lower
STATE9_CURSOR_Y equ STATE9_CURSOR_RECORD + 1
STATE9_CURSOR_X equ STATE9_CURSOR_RECORD + 3
STATE9_CURSOR_FRAME equ STATE9_CURSOR_RECORD + 4
STATE9_CURSOR_ATTR_XOR equ STATE9_CURSOR_RECORD + 5
SCENE1_CURSOR_UPPER_Y equ $42
SCENE2_CURSOR_UPPER_Y equ $6A
STATE9_FIRST_CHOICE_STEP equ 4   ; the fade-out before scene 1
STATE9_CLOSING_STEP equ $0C      ; the fade-out before scene 3
STATE9_BUTTON_A equ 0            ; bits of w_joy_pressed
STATE9_BUTTON_UP equ 6
STATE9_BUTTON_DOWN equ 7
STATE9_SRAM_SIZE equ $2000
STATE9_SPRITE_ORIGIN_Y equ $10     ; the metasprite drawer's origin of screen (0, 0)
STATE9_SPRITE_ORIGIN_X equ 8

; Returns while the scene's wait runs, counting it down.
state9_wait macro
  ld hl, w_step_timer
  ld a, (hl)
  and a
  jr z, .waited
  dec (hl)
  ret
.waited:
  endm

; A choice scene's frame: the input, then the cursor.
state9_choice_frame macro input
  state9_wait
  call input
  call draw_state9_cursor
  call end_sprite_frame
  ret
  endm

; The input of a choice: Up selects the upper option (cursor at UPPER_Y), Down
; the lower one (LOWER_Y); the first of Up, Down and A pressed decides, and A
; goes on at .a_pressed with A = the selected option.
state9_choice_input macro upper_y, lower_y
  ld a, (w_joy_pressed)
  bit STATE9_BUTTON_UP, a
  jr nz, .up
  bit STATE9_BUTTON_DOWN, a
  jr nz, .down
  bit STATE9_BUTTON_A, a
  jr nz, .a_pressed
  ret
.up:
  ld a, (STATE9_CURSOR_SELECTED)
  and a
  ret nz
  inc a
  ld (STATE9_CURSOR_SELECTED), a
  ld a, upper_y
  ld (STATE9_CURSOR_Y), a
  ret
.down:
  ld a, (STATE9_CURSOR_SELECTED)
  and a
  ret z
  xor a
  ld (STATE9_CURSOR_SELECTED), a
  ld a, lower_y
  ld (STATE9_CURSOR_Y), a
  ret
.a_pressed:
  ld a, (STATE9_CURSOR_SELECTED)
  and a
  endm

; Clears cartridge-RAM bank N, the bank register saved and restored around it.
clear_sram_bank macro n
  ldh a, (h_sram_bank)
  push af
  ld a, n
  ldh (h_sram_bank), a
  ld (RAM_BANK), a
  ld hl, $A000
  ld bc, STATE9_SRAM_SIZE
  xor a
  call fill_bytes
  pop af
  ldh (h_sram_bank), a
  ld (RAM_BANK), a
  endm

; Scene 0: after its wait, A leads on to scene 1.
  org $408D
run_state9_opening:
  state9_wait
  ld a, (w_joy_pressed)
  bit STATE9_BUTTON_A, a
  ret z
  state9_next_step

  org $40D8
run_state9_first_choice:
  state9_choice_frame take_state9_first_choice

; A on the upper option leads to the second choice, on the lower one to the
; closing screen.
take_state9_first_choice:
  state9_choice_input SCENE1_CURSOR_UPPER_Y, SCENE1_CURSOR_LOWER_Y
  jr z, .closing
  state9_next_step
.closing:
  ld a, STATE9_CLOSING_STEP
  ld (w_game_substate), a
  ret

  org $4164
run_state9_second_choice:
  state9_choice_frame take_state9_second_choice

; A on the upper option erases every bank of the cartridge RAM with
; interrupts off and restarts the game, on the lower one the sequence starts
; again at scene 0.
take_state9_second_choice:
  state9_choice_input SCENE2_CURSOR_UPPER_Y, SCENE2_CURSOR_LOWER_Y
  jr z, .start_again
.erase:
  di
  clear_sram_bank 0
  clear_sram_bank 1
  clear_sram_bank 2
  clear_sram_bank 3
  ei
  jp soft_reset
.start_again:
  ld hl, w_game_substate
  ld (hl), a
  ret

; Scene 3 takes no input.
  org $423E
run_state9_closing:
  ret

; The cursor, shown in the first 8 of every 16 frames.
draw_state9_cursor:
  ld a, (w_frame_counter)
  and $0F
  cp 8
  ret nc
  ld a, (STATE9_CURSOR_Y)
  add a, STATE9_SPRITE_ORIGIN_Y
  ldh (h_sprite_y), a
  ld a, (STATE9_CURSOR_X)
  add a, STATE9_SPRITE_ORIGIN_X
  ldh (h_sprite_x), a
  ld a, (STATE9_CURSOR_FRAME)
  ldh (h_sprite_frame), a
  ld a, (STATE9_CURSOR_ATTR_XOR)
  ld (h_sprite_attr_xor), a      ; long form
  ld a, (w_oam_fill_index)
  ldh (h_sprite_oam_index), a
  ld hl, state9_cursor_frames
  call draw_metasprite
  ldh a, (h_sprite_oam_index)
  ld (w_oam_fill_index), a
  ret
