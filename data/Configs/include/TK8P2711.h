/* TK8P2711: the registers and bits the generated initialisation code uses. */
#ifndef TK8P2711_H
#define TK8P2711_H

#include "TK8Core.h"

/* System registers */
#define INTRQ TK8_SFR(0xC8) /* interrupt request flags */
#define INTEN TK8_SFR(0xC9) /* interrupt enables */
#define OSCM  TK8_SFR(0xCA) /* oscillator mode: CPUM1..0 (bits 4..3), CLKMD (bit 2), STPHX (bit 1) */
#define WDTR  TK8_SFR(0xCC) /* watchdog clear: write 0x5A */
#define STKP  TK8_SFR(0xDF) /* stack pointer; bit 7 is GIE */

/* Timers. TnM/TCnM rate fields sit in bits 6..4 (divider 256 >> rate for
   T0, TC0 and TC1, 128 >> rate for T1). Write T1CH before T1CL: writing
   the low byte loads both. */
#define T0M   TK8_SFR(0xD0) /* T0 mode: T0RATE2..0 (bits 6..4), T0RTC (bit 0) */
#define T0C   TK8_SFR(0xD1) /* T0 count, up to the overflow at 256 */
#define T1M   TK8_SFR(0xD2) /* T1 mode: T1CKS (bit 7: 0 Fcpu, 1 Fhosc), T1RATE2..0 (bits 6..4) */
#define T1CL  TK8_SFR(0xD3) /* T1 count, low byte */
#define T1CH  TK8_SFR(0xD4) /* T1 count, high byte */
#define TC0M  TK8_SFR(0xD5) /* TC0 mode: X8 (7), RATE2..0 (6..4), CKS (3), ALOAD0 (2), OUT (1), PWM0 (0) */
#define TC0C  TK8_SFR(0xD6) /* TC0 count */
#define TC0R  TK8_SFR(0xD7) /* TC0 reload */
#define TC0D  TK8_SFR(0xD8) /* TC0 PWM duty: the output goes low at this count */
#define TC1M  TK8_SFR(0xD9) /* TC1 mode, laid out as TC0M */
#define TC1C  TK8_SFR(0xDA) /* TC1 count */
#define TC1R  TK8_SFR(0xDB) /* TC1 reload */
#define TC1D  TK8_SFR(0xDC) /* TC1 PWM duty */
#define TMCTL TK8_SFR(0xDD) /* timer enables (bits 3..0), green-mode run (5..4), PWM pin outputs (7..6) */

/* Bits */
#define FGIE   TK8_BIT(0xDF, 7) /* global interrupt enable */
#define FCPUM1 TK8_BIT(0xCA, 4)
#define FCPUM0 TK8_BIT(0xCA, 3)
#define FCLKMD TK8_BIT(0xCA, 2) /* system clock: 0 fast, 1 slow */
#define FSTPHX TK8_BIT(0xCA, 1) /* external high-speed oscillator stop */

/* Timer interrupt requests (INTRQ) and enables (INTEN) */
#define FT0IRQ  TK8_BIT(0xC8, 4)
#define FT1IRQ  TK8_BIT(0xC8, 5)
#define FTC0IRQ TK8_BIT(0xC8, 6)
#define FTC1IRQ TK8_BIT(0xC8, 7)
#define FT0IEN  TK8_BIT(0xC9, 4)
#define FT1IEN  TK8_BIT(0xC9, 5)
#define FTC0IEN TK8_BIT(0xC9, 6)
#define FTC1IEN TK8_BIT(0xC9, 7)

/* Timer mode bits */
#define FT0RTC  TK8_BIT(0xD0, 0) /* T0 counts the 32768 Hz crystal */
#define FT1CKS  TK8_BIT(0xD2, 7) /* T1 clock: 0 Fcpu, 1 Fhosc */
#define FTC0X8  TK8_BIT(0xD5, 7) /* TC0 prescaler input: 0 Fcpu, 1 Fhosc */
#define FTC0CKS TK8_BIT(0xD5, 3) /* TC0 counts its input pin */
#define FALOAD0 TK8_BIT(0xD5, 2) /* TC0 auto-reload; PWM period bit 1 in PWM mode */
#define FTC0OUT TK8_BIT(0xD5, 1) /* TC0 buzzer output; PWM period bit 0 in PWM mode */
#define FPWM0   TK8_BIT(0xD5, 0) /* TC0 PWM mode */
#define FTC1X8  TK8_BIT(0xD9, 7)
#define FTC1CKS TK8_BIT(0xD9, 3)
#define FALOAD1 TK8_BIT(0xD9, 2)
#define FTC1OUT TK8_BIT(0xD9, 1)
#define FPWM1   TK8_BIT(0xD9, 0)

/* Timer control (TMCTL) */
#define FT0ENB  TK8_BIT(0xDD, 0)
#define FT1ENB  TK8_BIT(0xDD, 1)
#define FTC0ENB TK8_BIT(0xDD, 2)
#define FTC1ENB TK8_BIT(0xDD, 3)
#define FTC0GN  TK8_BIT(0xDD, 4) /* TC0 keeps counting in green mode */
#define FTC1GN  TK8_BIT(0xDD, 5)
#define FPWM0OE TK8_BIT(0xDD, 6) /* PWM0 drives its pin */
#define FPWM1OE TK8_BIT(0xDD, 7)

/* Operation modes (CPUM1..0: 00 normal, 01 sleep, 10 green; CLKMD 1: slow) */
#define Slow2Normal (FCLKMD = 0)
#define SlowMode    (FCLKMD = 1)
#define SleepMode   (FCPUM0 = 1)
#define GreenMode   (FCPUM1 = 1)

/* Flash self-programming. Write the flash address (FLADRH first), for
   programming also the RAM address and the word count, then the command:
   the CPU waits until the flash is erased or programmed. */
#define FLCMD  TK8_SFR(0xB8) /* command: 0xC3 erases the 32-word page at FLADR, 0x5A programs FLCNT words */
#define FLADRH TK8_SFR(0xB9) /* flash address, high byte */
#define FLADRL TK8_SFR(0xBA) /* flash address, low byte */
#define FLRAML TK8_SFR(0xBB) /* RAM address of the words to program, low byte */
#define FLCNT  TK8_SFR(0xBC) /* word count (bits 7..3, 0 means 32), RAM address bits 9..8 (bits 1..0) */

/* ADC. ADM: ADENB (7), ADS (6, start), EOC (5, conversion done), GCHS (4,
   channel input on), CHS2..0 (2..0). ADR: ADCKS1 (6), ADLEN (5: 0 8-bit,
   1 12-bit), ADCKS0 (4), the low result bits (3..0). VREFH: EVHENB (7:
   VREFH from its pin), VHS1..0 (1..0: 00 2.0V, 01 3.0V, 10 4.0V, 11 VDD). */
#define ADM     TK8_SFR(0xE1) /* ADC mode and channel */
#define ADB     TK8_SFR(0xE2) /* ADC result, high byte */
#define ADR     TK8_SFR(0xE3) /* ADC clock, resolution, low result bits */
#define VREFH   TK8_SFR(0xE4) /* ADC reference */
#define FADENB  TK8_BIT(0xE1, 7)
#define FADS    TK8_BIT(0xE1, 6)
#define FEOC    TK8_BIT(0xE1, 5)
#define FGCHS   TK8_BIT(0xE1, 4)
#define FEVHENB TK8_BIT(0xE4, 7)
#define FADCIRQ TK8_BIT(0xC8, 3) /* INTRQ */
#define FADCIEN TK8_BIT(0xC9, 3) /* INTEN */

#endif

/* Comparators CMP0..CMP2 (normal variant). CMPnM: CMnEN (bit 7), CMnOEN
   (bit 6: result to the CMnO pin), CMnREF (bit 3: internal reference
   instead of the CMnN pin), CMnG1..0 (bits 1..0: interrupt edge, 01 rising,
   10 falling, 11 both). */
#ifndef TK8P2711_CMP_H
#define TK8P2711_CMP_H
#define CMP0M  TK8_SFR(0xB0) /* CMP0 mode */
#define CMP1M  TK8_SFR(0xB1) /* CMP1 mode */
#define CMP2M  TK8_SFR(0xB2) /* CMP2 mode */
#define CMPINT TK8_SFR(0xB3) /* comparator interrupt requests (bits 2..0) and enables (bits 6..4) */
#define FCM0EN  TK8_BIT(0xB0, 7)
#define FCM0OEN TK8_BIT(0xB0, 6)
#define FCM1EN  TK8_BIT(0xB1, 7)
#define FCM1OEN TK8_BIT(0xB1, 6)
#define FCM2EN  TK8_BIT(0xB2, 7)
#define FCM2OEN TK8_BIT(0xB2, 6)
#define FCM0IRQ TK8_BIT(0xB3, 0)
#define FCM1IRQ TK8_BIT(0xB3, 1)
#define FCM2IRQ TK8_BIT(0xB3, 2)
#define FCM0IEN TK8_BIT(0xB3, 4)
#define FCM1IEN TK8_BIT(0xB3, 5)
#define FCM2IEN TK8_BIT(0xB3, 6)
#endif

/* UART (its own guard: appended after the timers' block) */
#ifndef TK8P2711_UART_H
#define TK8P2711_UART_H
/* Baud rate = Fuart / (16 x (D + 1) x 2^P). Fuart is the system clock, or
   Fhosc / 3 when FUCKS is set. */
#define URBRC TK8_SFR(0xA0) /* baud rate: D (bits 7..3), P (bits 2..0) */
#define URM   TK8_SFR(0xA1) /* UART mode: UCKS (7), UTXIEN (3), URXIEN (2), UTXM (1), URXM (0) */
#define URST  TK8_SFR(0xA2) /* UART requests: UTXIRQ (1), URXIRQ (0) */
#define URTX  TK8_SFR(0xA3) /* transmit control: UTXEN (7), UTXPEN (6), UTXPS (5), UTXSTP (4) */
#define URRX  TK8_SFR(0xA4) /* receive control: URXEN (7), URXPEN (6), URXPS (5) */
#define URTXB TK8_SFR(0xA5) /* byte to send */
#define URRXB TK8_SFR(0xA6) /* byte received */

#define FUCKS   TK8_BIT(0xA1, 7) /* UART clock: 0 system clock, 1 Fhosc / 3 */
#define FUTXIEN TK8_BIT(0xA1, 3) /* transmit interrupt enable */
#define FURXIEN TK8_BIT(0xA1, 2) /* receive interrupt enable */
#define FUTXM   TK8_BIT(0xA1, 1) /* transmit buffer: 0 one byte, 1 two bytes */
#define FURXM   TK8_BIT(0xA1, 0) /* receive buffer: 0 one byte, 1 two bytes */
#define FUTXIRQ TK8_BIT(0xA2, 1) /* byte sent */
#define FURXIRQ TK8_BIT(0xA2, 0) /* byte received */
#define FUTXEN  TK8_BIT(0xA3, 7) /* transmitter on */
#define FUTXPEN TK8_BIT(0xA3, 6) /* send a parity bit */
#define FUTXPS  TK8_BIT(0xA3, 5) /* parity: 0 even, 1 odd */
#define FUTXSTP TK8_BIT(0xA3, 4) /* stop bits: 0 one, 1 two */
#define FURXEN  TK8_BIT(0xA4, 7) /* receiver on */
#define FURXPEN TK8_BIT(0xA4, 6) /* check the parity bit */
#define FURXPS  TK8_BIT(0xA4, 5) /* parity: 0 even, 1 odd */
#endif

/* SIO, MSP, IR output and RFC. */
#ifndef TK8P2711_SERIAL_H
#define TK8P2711_SERIAL_H

#define SIOM    TK8_SFR(0xF0) /* SIO mode: SIORATE3..0 (7..4, Fcpu divider), SIOLSB (3), SCKMD (2), CPOL (1), CPHA (0) */
#define SIOC    TK8_SFR(0xF1) /* SIO control: SIOENB (7), SDOOD (1), SIORX (0) */
#define SIOB    TK8_SFR(0xF2) /* SIO data buffer */
#define MSPSTAT TK8_SFR(0xF3) /* MSP status: MSPSMB (6), MSPSLW (5); the other bits report bus events */
#define MSPM1   TK8_SFR(0xF4) /* MSP mode 1: MSPENB (7), MSPCKP (4), MSPMST (3), MSPA10 (0) */
#define MSPM2   TK8_SFR(0xF5) /* MSP mode 2: MSPGCEN (7), MSPSTR (3) */
#define MSPBUF  TK8_SFR(0xF6) /* MSP data buffer */
#define MSPADR  TK8_SFR(0xF7) /* MSP slave address */
#define IRC     TK8_SFR(0xF8) /* IR carrier interval (Fcpu counts) */
#define IRR     TK8_SFR(0xF9) /* IR auto-load time */
#define IRD     TK8_SFR(0xFA) /* IR carrier duty (counts high) */
#define IRCTL   TK8_SFR(0xFB) /* IR control: FIRCAREN (1), FIROUTEN (0) */
#define RFCM    TK8_SFR(0xFC) /* RFC mode: RFCENB (7), RFCCH2..0 (3..1), RFCSTART (0) */
#define INTRQ1  TK8_SFR(0xFE) /* interrupt request flags 2: FMSPIRQ (1), FSIOIRQ (0) */
#define INTEN1  TK8_SFR(0xFF) /* interrupt enables 2: FMSPIEN (1), FSIOIEN (0) */

#define FSIOENB   TK8_BIT(0xF1, 7) /* SIO on */
#define FMSPENB   TK8_BIT(0xF4, 7) /* MSP on */
#define FIROUTEN  TK8_BIT(0xFB, 0) /* the IR pin is the IR output */
#define FIRCAREN  TK8_BIT(0xFB, 1) /* the carrier drives the IR output */
#define FRFCSTART TK8_BIT(0xFC, 0) /* RFC starts counting */
#define FSIOIRQ   TK8_BIT(0xFE, 0)
#define FMSPIRQ   TK8_BIT(0xFE, 1)
#define FSIOIEN   TK8_BIT(0xFF, 0)
#define FMSPIEN   TK8_BIT(0xFF, 1)

#endif

/* I/O ports P0, P1, P2 and P5; bit n of a port register is pin Pn.n.
   PnM: 1 output, 0 input. PnUR: 1 pull-up on. PnDR: output levels.
   P1OC: 1 open-drain output. P1W: 1 a change on the pin wakes the chip.
   PEDGE: edges of the external interrupts INT0..INT2 on P0.0..P0.2, two
   bits each (P0.0 bits 1..0, P0.1 bits 3..2, P0.2 bits 5..4): 01 falling,
   10 rising, 11 both. */
#ifndef TK8P2711_PORTS_H
#define TK8P2711_PORTS_H

#define P0M   TK8_SFR(0x80)
#define P1M   TK8_SFR(0x81)
#define P2M   TK8_SFR(0x82)
#define P5M   TK8_SFR(0x85)
#define PEDGE TK8_SFR(0x8F)
#define P0UR  TK8_SFR(0x90)
#define P1UR  TK8_SFR(0x91)
#define P2UR  TK8_SFR(0x92)
#define P5UR  TK8_SFR(0x95)
#define P1OC  TK8_SFR(0x96)
#define P1W   TK8_SFR(0x97)
#define P0DR  TK8_SFR(0x98)
#define P1DR  TK8_SFR(0x99)
#define P2DR  TK8_SFR(0x9A)
#define P5DR  TK8_SFR(0x9D)

/* External interrupt requests (INTRQ) and enables (INTEN) */
#define FP00IRQ TK8_BIT(0xC8, 0) /* INT0, P0.0 */
#define FP01IRQ TK8_BIT(0xC8, 1) /* INT1, P0.1 */
#define FP02IRQ TK8_BIT(0xC8, 2) /* INT2, P0.2 */
#define FP00IEN TK8_BIT(0xC9, 0)
#define FP01IEN TK8_BIT(0xC9, 1)
#define FP02IEN TK8_BIT(0xC9, 2)

#endif
