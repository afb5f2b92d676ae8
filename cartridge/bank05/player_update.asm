; The player's update of one frame, called by the level's play handlers through
; 00:0F1B: the effect timer and the blinking, then either the hold sequence or
; the handler of the player's state. Every path returns to the caller, by its
; own return or by that of the handler or far call it jumps to.

  org $4000
update_player_frame:
  call step_effect_timer
  call step_player_blink
  ld a, (w_player_hold)
  and a
  jr z, .dispatch
; Held: a player in water stays as he is; any other stands (without walking
; on), drops 2 pixels a frame until ground holds him, and enters the water
; where his body meets it.
  ld a, (w_in_water)
  and a
  ret nz
  ld a, (w_player_state)
  and a
  jp z, .probe_ground
  ld a, 1
  ld (w_ignore_held), a
  call reset_player_to_standing
  xor a
  ld (w_ignore_held), a
  ld (w_dash_timer), a
  ld b, 0
  ld a, (h_kqv_flag)
  and a
  jr z, .attr
  ld b, PLAYER_ATTR_COLOUR
.attr:
  ld a, b
  ld (w_player_attr), a
.probe_ground:
  call probe_position_then_above  ; ground under the feet
  and a
  ret nz
  ld a, (w_player_y)
  ldh (h_query_y), a
  ld a, (w_player_y + 1)
  ldh (h_query_y + 1), a
  ld a, (w_player_x)
  ldh (h_query_x), a
  ld a, (w_player_x + 1)
  ldh (h_query_x + 1), a
  call probe_into_game_ram        ; the body at the position
  ld a, (w_in_water)
  and a
  jp nz, .water
  ld b, 2
  call shift_player_down
  call probe_position_then_above_2  ; landing
  and a
  ret z
  ld hl, w_player_y
  ldh a, (h_query_y)
  ld (hl+), a
  ldh a, (h_query_y + 1)
  ld (hl), a
  ret
.water:
  jp enter_water
; States 0x80 and above are bank 24's; the others go through the table.
.dispatch:
  ld a, (w_player_state)
  bit 7, a
  jp nz, run_player_action_state
  rst $28

; The handlers of the states 0x00-0x47; the spare states restart the game.
player_state_table:
  dw stand_state                  ; 0x00
  dw walk_state
  dw air_state
  dw $4449                        ; 0x03
  dw $4533
  dw $4582
  dw $45AE
  dw $4609                        ; 0x07
  dw $46DF
  dw $473E
  dw fall_attack_landing_state
  dw turn_state                   ; 0x0B
  dw pass_exit_state
  dw $494E
  dw $4A3F
  dw $4A57                        ; 0x0F
  dw $4AE9
  dw $4B75
  dw $4C44
  dw $4D1A                        ; 0x13
  dw $4D71
  dw $4DE7
  dw $4E21
  dw $4E9D                        ; 0x17
  dw $4EC2
  dw $4F42
  dw $5038
  dw restart_game                 ; 0x1B
  dw $5083
  dw $5123
  dw $51B6
  dw $522C                        ; 0x1F
  dw $52EC
  dw $5397
  dw $53CA
  dw $543A                        ; 0x23
  dw $54AD
  dw $5561
  dw $557A
  dw $5592                        ; 0x27
  dw $55C5
  dw $55DB
  dw $560B
  dw $5674                        ; 0x2B
  dw $56F6
  dw $57D4
  dw $5827
  dw $5931                        ; 0x2F
  dw $5A29
  dw restart_game
  dw restart_game
  dw restart_game                 ; 0x33
  dw $5B6B
  dw $5C13
  dw $5C97
  dw $5D61                        ; 0x37
  dw $5D8A
  dw $5DEB
  dw $5E10
  dw $5E6D                        ; 0x3B
  dw $5E70
  dw $5E8B
  dw $5E92
  dw $5E96                        ; 0x3F
  dw $5EA7
  dw $5EAE
  dw restart_game
  dw restart_game                 ; 0x43
  dw restart_game
  dw restart_game
  dw restart_game
  dw restart_game                 ; 0x47

restart_game:
  jp soft_reset
