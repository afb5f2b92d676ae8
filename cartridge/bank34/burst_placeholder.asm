; PLACEHOLDER of the burst (type 0x46) that bank 30's walking child leaves
; where it vanishes: it holds its first frame 0x0A, never struck, and frees
; its slot when its life (h_obj_work + 1) runs out; the animation and its
; sound come with the kinds of this bank. walking_child_test's vanish relies
; on the life and the freed slot.
  org $5E4F
burst:
  ld hl, h_obj_flags
  set 3, (hl)                   ; never struck
  ld a, $0A
  ldh (h_obj_frame), a
  ld l, low(h_obj_work + 1)
  dec (hl)
  ret nz
  xor a
  ldh (h_obj_flags), a
  ret
