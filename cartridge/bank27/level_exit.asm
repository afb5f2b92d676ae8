; After a level: the last sub-state, which hands over to the next game state;
; the successor of the finished level, which the save stores with the record;
; and the stage code of the current level.

GAME_STATE_SCENE_SEQUENCER equ $0B
NO_LEVEL_LEFT equ $FF
EXIT_BY_ROW equ 2             ; the low nibble of w_progress_flags

; A = the successor: w_alt_level, and w_level too unless the final progress
; mode runs.
successor_level_chosen macro
  ld (w_alt_level), a
  ld a, (w_progress_mode)
  and a
  ret nz
  ld a, (w_alt_level)
  ld (w_level), a
  ret
  endm

  org $4AB9
leave_level_state:
  ld a, 0
  ld (w_level_music), a
  ld a, 0
  ld (w_level_music + 1), a
  xor a
  ld (w_soft_reset_lock), a
  ld (w_level_load_flags), a
  ld a, NO_LEVEL_LEFT
  ld (w_map_resume_level), a
  ld a, 1
  ld (w_fade_active), a
  ld a, (w_scene_select)
  and a
  jr nz, leave_level_for_scene
  ld a, (w_progress_mode)
  and a
  jr z, .to_scene_screens
  jp leave_level              ; game state 6, or the level-selection map
.to_scene_screens:
  jp leave_level_for_state2

; Also reached from the home bank's level exit through 00:2911.
leave_level_for_scene:
  ld a, (w_state6_request)
  and a
  jp nz, leave_level_to_state6
  ld a, GAME_STATE_SCENE_SEQUENCER
  ld (w_game_state), a
  xor a
  ld (w_game_substate), a
  ret

; w_alt_level = the level after the finished one, or for an exit of kind 2
; the level's own row of the successor table; while the levels are played in
; order it becomes w_level too.
choose_successor_level:
  ld a, (w_progress_flags)
  and $0F
  cp EXIT_BY_ROW
  jr z, .by_row
  ld a, (w_level)
  inc a
  successor_level_chosen
.no_row:
  jp soft_reset
.by_row:
  ld a, (w_level)
  rst $28
  dw .level_25, .no_row, .no_row, .no_row, .level_30, .no_row, .no_row, .no_row    ; 0-7
  dw .level_35, .no_row, .no_row, .no_row, .no_row, .no_row, .no_row, .no_row      ; 8-15
  dw .no_row, .no_row, .level_45, .level_40, .no_row, .no_row, .no_row, .no_row    ; 16-23
  dw .scene_1, .no_row, .no_row, .no_row, .no_row, .scene_2, .no_row, .no_row      ; 24-31
  dw .no_row, .no_row, .level_10, .no_row, .no_row, .no_row, .level_15, .scene_3   ; 32-39
  dw .no_row, .no_row, .no_row, .no_row, .scene_4, .no_row, .no_row, .no_row       ; 40-47
  dw .no_row, .scene_5, .scene_6                                                   ; 48-50
.level_25:
  ld a, 25
  jr .fixed_successor
.level_30:
  ld a, 30
  jr .fixed_successor
.level_35:
  ld a, 35
  jr .fixed_successor
.level_45:
  ld a, 45
  jr .fixed_successor
.level_40:
  ld a, 40
  jr .fixed_successor
.level_10:
  ld a, 10
  jr .fixed_successor
.level_15:
  ld a, 15
.fixed_successor:
  successor_level_chosen
.scene_1:
  ld a, 1
  jr .scene
.scene_2:
  ld a, 2
  jr .scene
.scene_3:
  ld a, 3
  jr .scene
.scene_4:
  ld a, 4
  jr .scene
.scene_5:
  ld a, 5
  jr .scene
; Level 50's scene has no bit of its own.
.scene_6:
  ld a, 6
  ld (w_scene_select), a
  ret
.scene:
  ld (w_scene_select), a
  call $07D7                  ; far call 26:4029, the scene's bit
  ret

; w_stage_code = level n + 1 in BCD.
look_up_stage_code:
  ld a, (w_level)
  ld e, a
  ld d, 0
  ld hl, stage_codes
  add hl, de
  ld a, (hl)
  ld (w_stage_code), a
  ret
stage_codes:
  db $01, $02, $03, $04, $05, $06, $07, $08, $09
  db $10, $11, $12, $13, $14, $15, $16, $17, $18, $19
  db $20, $21, $22, $23, $24, $25, $26, $27, $28, $29
  db $30, $31, $32, $33, $34, $35, $36, $37, $38, $39
  db $40, $41, $42, $43, $44, $45, $46, $47, $48, $49
  db $50, $51
