; The scenes' Super Quorvel commands: the one that belongs to the scene and
; screen being loaded, and the senders of a given command, B of the first set
; or C of the second. Without a Super Quorvel nothing is sent.

  org $7A3D
send_screen_xqv_command:
  ldh a, (h_xqv_flag)
  and a
  ret z
  ld a, (w_scene_select)
  dec a
  rst $28
  dw .scene_1, .scene_2, .scene_3, .scene_4, .scene_5, .scene_6
; One entry per screen that the scene loads with the first-screen loader.
.scene_1:
  ld a, (w_screen_step)
  rst $28
  dw xqv_screen_command_a_0b, xqv_screen_command_b_01
.scene_2:
  ld a, (w_screen_step)
  rst $28
  dw xqv_screen_command_b_06, xqv_screen_command_b_0f
.scene_3:
  ld a, (w_screen_step)
  rst $28
  dw xqv_screen_command_a_0a, xqv_screen_command_a_03, xqv_screen_command_a_0a
.scene_4:
  ld a, (w_screen_step)
  rst $28
  dw xqv_screen_command_b_13, xqv_screen_command_b_14, xqv_screen_command_b_0f
; Scene 5 loads a single screen.
.scene_5:
  jr xqv_screen_command_b_10
.scene_6:
  ld a, (w_screen_step)
  rst $28
  dw xqv_screen_command_b_15, xqv_screen_command_b_16

; Command NUMBER of the first set (B) or of the second (C), sent behind the
; senders' own adapter test, which 7A3D has made already.
xqv_screen_command_a macro number
  ld b, number
  jr send_xqv_command_b.send
  endm
xqv_screen_command_b macro number
  ld c, number
  jr send_xqv_command_c.send
  endm

xqv_screen_command_a_03:
  xqv_screen_command_a $03
xqv_screen_command_a_0b:
  xqv_screen_command_a $0B
xqv_screen_command_a_0a:
  xqv_screen_command_a $0A
xqv_screen_command_b_01:
  xqv_screen_command_b $01
xqv_screen_command_b_06:
  xqv_screen_command_b $06
xqv_screen_command_b_0f:
  xqv_screen_command_b $0F
xqv_screen_command_b_10:
  xqv_screen_command_b $10
xqv_screen_command_b_13:
  xqv_screen_command_b $13
xqv_screen_command_b_14:
  xqv_screen_command_b $14
xqv_screen_command_b_15:
  xqv_screen_command_b $15
xqv_screen_command_b_16:
  xqv_screen_command_b $16

send_xqv_command_b:
  ldh a, (h_xqv_flag)
  and a
  ret z
.send:
  ld a, b
  jp xqv_command

send_xqv_command_c:
  ldh a, (h_xqv_flag)
  and a
  ret z
.send:
  ld a, c
  jp xqv_packet
