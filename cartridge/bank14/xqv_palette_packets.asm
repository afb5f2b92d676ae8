; The Super Quorvel palette packet of a scene page: one packet of the bank-17
; packet lists, chosen by the scene and the page. Without an adapter it
; returns at its first test.

  org $6DFD
send_scene_xqv_packet:
  ldh a, (h_xqv_flag)
  and a
  ret z
  ld a, (w_alt_scene_flag)
  and a
  jp nz, send_demo_xqv_packet
  ld a, (w_screen_state)
  rst $28
  dw scene_page_none
  dw .scene_1
  dw .scene_2
  dw .scene_3
  dw .scene_4
  dw .scene_5
  dw .scene_6
  dw .scene_7
  dw .scene_8
  dw .scene_9
  dw .scene_10
  dw .scene_11
.scene_1:
  page_dispatch
  dw xqv_packet_b_01
  dw xqv_packet_b_0c
  dw xqv_packet_b_0d
  dw xqv_packet_b_01
  dw xqv_packet_b_0e
  dw xqv_packet_b_01
  dw xqv_packet_b_0f
.scene_2:
  page_dispatch
  dw xqv_packet_b_0c
  dw xqv_packet_b_01
  dw xqv_packet_a_04
.scene_3:
  page_dispatch
  dw xqv_packet_a_03
  dw xqv_packet_a_04
.scene_4:
  jp xqv_packet_b_10
.scene_5:
  page_dispatch
  dw xqv_packet_b_01
  dw xqv_packet_a_0b
  dw xqv_packet_b_11
.scene_6:
  page_dispatch
  dw xqv_packet_b_0f
  dw xqv_packet_b_06
  dw xqv_packet_b_06
.scene_7:
  page_dispatch
  dw xqv_packet_b_0c
  dw xqv_packet_a_02
.scene_8:
  page_dispatch
  dw xqv_packet_a_03
  dw xqv_packet_b_12
.scene_9:
  jp xqv_packet_b_06
.scene_10:
  jp xqv_packet_a_08
.scene_11:
  page_dispatch
  dw xqv_packet_a_0b
  dw xqv_packet_b_01
  dw xqv_packet_b_06

; Packet NUMBER of list A (17:434E) or list B (17:416E).
xqv_packet_a macro number
  ld b, number
  jr send_xqv_packet_a
  endm
xqv_packet_b macro number
  ld c, number
  jr send_xqv_packet_b
  endm

xqv_packet_a_02:
  xqv_packet_a $02
xqv_packet_a_03:
  xqv_packet_a $03
xqv_packet_a_04:
  xqv_packet_a $04
xqv_packet_a_08:
  xqv_packet_a $08
xqv_packet_a_0b:
  xqv_packet_a $0B
xqv_packet_b_01:
  xqv_packet_b $01
xqv_packet_b_06:
  xqv_packet_b $06
xqv_packet_b_0c:
  xqv_packet_b $0C
xqv_packet_b_0d:
  xqv_packet_b $0D
xqv_packet_b_0e:
  xqv_packet_b $0E
xqv_packet_b_0f:
  xqv_packet_b $0F
xqv_packet_b_10:
  xqv_packet_b $10
xqv_packet_b_11:
  xqv_packet_b $11
xqv_packet_b_12:
  xqv_packet_b $12
send_xqv_packet_a:
  ld a, b
  call xqv_command
  ret
send_xqv_packet_b:
  ld a, c
  call xqv_packet
  ret

; During the title's demonstration: packet 0x0E of list A.
send_demo_xqv_packet:
  ld a, $0E
  call xqv_command
  ret
