; PLACEHOLDERS of the player control of bank 05 that the home bank's far calls
; reach. The band routines and the entry of action state 0x16 do what their
; descriptions say, which BandChecks.StartAChangeOnlyTowardsTheirSide and
; DustEffect.AtTheTopOfThePlayersBlockRow (tests/cartridge) rely on; the others
; return at once.

SFX_BAND_CHANGE equ $C5
BAND_CHANGE_DOWN equ 8
BAND_CHANGE_UP equ 4
BAND_SCROLL equ $80
BAND_5_SCROLL equ $68           ; the band at the level's foot is shorter
OBJECTS_STOPPED equ 1
PLAYER_STATE_LOW_STAND equ $16

; Action states: 2 from the top and from the start of its arc, 0x17, 0x1F
; timed and with the jump's sound, 5 (or standing) and 7.
  org $41DC
  ret
  org $4E5B
  ret
  org $688D
  ret
  org $6C13
  ret
  org $6C1E
  ret
  org $6C79
  ret
  org $6DBF
  ret

; Action state 0x16, low on the ground.
  org $4280
enter_state_16:
  ld a, PLAYER_STATE_LOW_STAND
  ld (w_player_state), a
  ld hl, w_player_hitbox
  ld a, BOX_TOP_LOW
  ld (hl+), a
  ld a, BOX_BOTTOM
  ld (hl+), a
  ld a, BOX_LEFT
  ld (hl+), a
  ld (hl), BOX_RIGHT
  ld a, high(ANIM_TURN)
  ld (w_player_anim_table), a
  ld a, low(ANIM_TURN)
  ld (w_player_anim_table + 1), a
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_action_timer), a
  ld (w_player_action), a
  ld (w_player_bounce_landing), a
  ld (w_player_charge_timer), a
  ld (w_player_attack_mode), a
  ld (w_player_move_timer), a
  ld (w_player_crouching), a
  ld (w_player_keep_standing), a
  ldh a, (h_kqv_flag)
  and a
  jr z, .attribute
  ld a, PLAYER_ATTR_COLOUR
.attribute:
  ld (w_player_attr), a
  set_player_frame_by_facing
  ret

; Walking steps: by the d-pad, in the facing direction, to either side, and
; the step sizes.
  org $6231
  ret
  org $623F
  ret
  org $624A
  ret
  org $6A2E
  ret
  org $6A6C
  ret
  org $7649
  ret
  org $7671
  ret

; One step of a vertical motion table.
  org $61DE
  ret

; The player's Y B pixels down or up, with the pending scroll or without it.
  org $761B
  ret
  org $7622
  ret
  org $7632
  ret
  org $7639
  ret

; A band change down to band C: the view scrolls while objects stop.
  org $4235
band_change_down:
  ld a, c
  ld (w_view_band), a
  cp 5
  ld a, BAND_SCROLL
  jr nz, .scroll
  ld a, BAND_5_SCROLL
.scroll:
  ld (w_band_scroll_left), a
  xor a
  ldh (h_sfx_request), a
  ld a, SFX_BAND_CHANGE
  ldh (h_sfx_request + 1), a
  ld a, BAND_CHANGE_DOWN
  ld (w_band_change), a
  ld a, OBJECTS_STOPPED
  ld (w_object_halt), a
  ld hl, w_level_kind
  ld a, (hl)
  cp 1
  ret nz
  ld (hl), 0
  ret

; A band change up to band C.
  org $4264
band_change_up:
  ld a, c
  ld (w_view_band), a
  xor a
  ldh (h_sfx_request), a
  ld a, SFX_BAND_CHANGE
  ldh (h_sfx_request + 1), a
  ld a, BAND_CHANGE_UP
  ld (w_band_change), a
  ld a, OBJECTS_STOPPED
  ld (w_object_halt), a
  ld a, BAND_SCROLL
  ld (w_band_scroll_left), a
  ret

; C = the band of the player's Y, numbered from the foot of the level: high
; byte 1 gives 3 or 4, 2 gives 1 or 2, any other 5 or 6, the upper half of each
; 256 pixels the larger number. From 77CA also into w_view_band.
  org $77CA
view_band_of_player_y:
  call band_of_player_y
  ld a, c
  ld (w_view_band), a
  ret
  org $77D2
band_of_player_y:
  ld a, (w_player_y)
  ld c, 3
  cp 1
  jr z, .half
  ld c, 1
  cp 2
  jr z, .half
  ld c, 5
.half:
  ld a, (w_player_y + 1)
  cp $80
  ret nc
  inc c
  ret
